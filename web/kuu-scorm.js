// What the page tells a learning platform that has opened it, through the
// SCORM 1.2 runtime API that the platform's player puts in a window above
// it; with no platform, it does nothing.  The page calls it at a game's
// start (alusta), at each line sent, as it was typed (rida), and at the
// game's end, with the program's exit status (lopp); the page's leaving it
// hears itself (pagehide).
//
// Each line that is not blank is one interaction, of the type fill-in: its
// response is the line as typed, and its result is "correct" for the line
// after which the game was won, even with misses before the right number
// on it, and "wrong" for every other line, a word as well.  So a line's
// result is known only when the next line comes, or the game ends, or the
// page is left: it is written then.  A win is "passed" and ends the
// session; giving up leaves the status "incomplete", and a new game in the
// same page goes on in the same session.  There is no score.
//
// The platform is someone else's code: every call is made only once the
// browser has drawn what the game answered, and whatever a call does, a
// "false" or an exception, never reaches the game.  An exception ends the
// reporting; what went wrong is in the body's data-scorm-viga.
var kuuScorm = (function() {
  'use strict';
  var api = null;
  // '' (not looked for yet), 'pole' (no platform), 'kaib' (running),
  // 'lopetas' (finished) or 'katkes' (broken)
  var seis = '';
  var algas = 0;        // when the session began, in ms
  var jargmine = 0;     // the next interaction's index
  var mang = 0;         // the game's number in the attempt
  var rida = 0;         // the line's number in the game
  var ootel = null;     // the line whose result is not known yet
  var voitis = false;
  var tood = [];
  var ajastatud = false;

  function margi(nimi, mis) {
    try {
      document.body.setAttribute(nimi, mis);
    } catch (e) {}
  }

  // The standard's own search: the window and its parents, a bounded
  // number of steps, and then the opener's.  A window of another origin
  // throws on the first touch, and ends the search there.
  function otsiAknast(aken) {
    try {
      for (var samm = 0; aken && samm < 8; samm++) {
        if (aken.API)
          return aken.API;
        if (!aken.parent || aken.parent === aken)
          break;
        aken = aken.parent;
      }
    } catch (e) {}
    return null;
  }
  function otsi() {
    var leitud = otsiAknast(window);
    if (!leitud) {
      try {
        if (window.opener)
          leitud = otsiAknast(window.opener);
      } catch (e) {}
    }
    try {
      return leitud && typeof leitud.LMSInitialize === 'function' ? leitud : null;
    } catch (e) {
      return null;
    }
  }

  // One call; a "false" is noted with the platform's error code, and an
  // exception ends the session for good.
  function kutsu(nimi, a, b) {
    if (seis !== 'kaib')
      return '';
    var vastus;
    try {
      vastus = nimi === 'LMSSetValue' ? api[nimi](a, b) : api[nimi](a === undefined ? '' : a);
    } catch (e) {
      seis = 'katkes';
      margi('data-scorm', seis);
      margi('data-scorm-viga', nimi + (a ? ' ' + a : '') + ': ' + e);
      return '';
    }
    if (nimi !== 'LMSGetValue' && String(vastus) !== 'true') {
      var kood = '';
      try {
        kood = String(api.LMSGetLastError());
      } catch (e) {}
      margi('data-scorm-viga', nimi + (a ? ' ' + a : '') + ': ' + vastus + ' (' + kood + ')');
    }
    return vastus === undefined || vastus === null ? '' : String(vastus);
  }
  function pane(element, vaartus) {
    return kutsu('LMSSetValue', element, vaartus);
  }

  function kaks(arv) { return (arv < 10 ? '0' : '') + arv; }
  // cmi.core.session_time: HHHH:MM:SS.SS, of which the hours take two to
  // four digits.
  function kestus() {
    var sajandik = Math.floor((Date.now() - algas) / 10);
    var sekundid = Math.floor(sajandik / 100);
    var tunnid = Math.min(Math.floor(sekundid / 3600), 9999);
    return kaks(tunnid) + ':' + kaks(Math.floor(sekundid / 60) % 60) + ':' +
        kaks(sekundid % 60) + '.' + kaks(sajandik % 100);
  }
  function kell(aeg) {
    return kaks(aeg.getHours()) + ':' + kaks(aeg.getMinutes()) + ':' + kaks(aeg.getSeconds());
  }

  function salvesta() {
    pane('cmi.core.session_time', kestus());
    kutsu('LMSCommit');
  }

  // The line that waited for its result; a response is at most 255
  // characters, so a longer one is cut and ends in an ellipsis.
  function kirjutaOotel(tulemus) {
    if (!ootel)
      return;
    var n = 'cmi.interactions.' + jargmine++ + '.';
    var vastus = ootel.vastus.length > 255 ? ootel.vastus.slice(0, 254) + '\u2026' : ootel.vastus;
    pane(n + 'id', 'mang' + ootel.mang + '-rida' + ootel.rida);
    pane(n + 'type', 'fill-in');
    pane(n + 'student_response', vastus);
    pane(n + 'result', tulemus);
    pane(n + 'time', ootel.kell);
    ootel = null;
  }

  function alustaSessioon() {
    seis = 'kaib';
    algas = Date.now();
    if (kutsu('LMSInitialize') !== 'true') {
      if (seis === 'kaib')
        seis = 'pole';
      return;
    }
    margi('data-scorm', seis);
    if (kutsu('LMSGetValue', 'cmi.core.lesson_status') === 'not attempted')
      pane('cmi.core.lesson_status', 'incomplete');
    jargmine = parseInt(kutsu('LMSGetValue', 'cmi.interactions._count'), 10) || 0;
    mang = parseInt(kutsu('LMSGetValue', 'cmi.suspend_data'), 10) || 0;
  }

  function lopeta() {
    if (seis !== 'kaib')
      return;
    kirjutaOotel('wrong');
    pane('cmi.core.session_time', kestus());
    pane('cmi.core.exit', voitis ? '' : 'suspend');
    kutsu('LMSFinish');
    if (seis === 'kaib')
      seis = 'lopetas';
    margi('data-scorm', seis);
  }

  // The calls wait until the browser has drawn the game's answer (or a
  // moment, where no frame comes, as in a tab out of sight), and go in
  // the order they came.
  function tee() {
    ajastatud = false;
    while (tood.length)
      tood.shift()();
  }
  function hiljem(too) {
    if (seis !== 'kaib')
      return;
    tood.push(too);
    if (ajastatud)
      return;
    ajastatud = true;
    try {
      requestAnimationFrame(function() { setTimeout(function() { if (ajastatud) tee(); }, 0); });
    } catch (e) {}
    setTimeout(function() { if (ajastatud) tee(); }, 250);
  }

  window.addEventListener('pagehide', function() {
    try {
      tee();
      lopeta();
    } catch (e) {}
  });

  return {
    alusta: function() {
      if (seis === '') {
        api = otsi();
        if (!api) {
          seis = 'pole';
          return;
        }
        seis = 'kaib';
        hiljem(alustaSessioon);
      }
      hiljem(function() {
        if (seis !== 'kaib' || voitis)
          return;
        kirjutaOotel('wrong');
        mang++;
        rida = 0;
        pane('cmi.suspend_data', String(mang));
        salvesta();
      });
    },
    rida: function(tekst) {
      var aeg = new Date();
      hiljem(function() {
        var vastus = String(tekst).replace(/\n$/, '');
        if (seis !== 'kaib' || voitis || !/\S/.test(vastus))
          return;
        kirjutaOotel('wrong');
        ootel = {vastus: vastus, mang: mang, rida: ++rida, kell: kell(aeg)};
        salvesta();
      });
    },
    lopp: function(tulemus) {
      hiljem(function() {
        if (seis !== 'kaib' || voitis)
          return;
        if (tulemus === 0) {
          kirjutaOotel('correct');
          voitis = true;
          pane('cmi.core.lesson_status', 'passed');
          lopeta();
        } else {
          kirjutaOotel('wrong');
          salvesta();
        }
      });
    },
  };
})();
