// What the page tells a learning platform that has opened it, through the
// SCORM 1.2 runtime API that the platform's player puts in a window above
// it; with no platform, it does nothing.  The page calls it at a game's
// start (alusta), at each line sent, as it was typed (rida), each time the
// program waits for input (ootab), and at the game's end, with the
// program's exit status (lopp); the page's leaving and the student's keys
// it hears itself (pagehide, keydown, input).
//
// Each line that is not blank is one interaction, of the type fill-in: its
// response is the line as typed, and its result is known as soon as the
// program has answered all of it: "wrong" if the program then waits for
// more input, "correct" if the game was won on it, even with misses
// before the right number, and "wrong" if the game ended otherwise.  It
// is written then.  A win is "passed" and ends the session; giving up
// leaves the status "incomplete", and a new game in the same page goes
// on in the same session.  There is no score.  An attempt that the
// platform opens for review or to browse (lesson_mode "review" or
// "browse", or credit "no-credit") is played, and nothing of it is
// reported: the session is only begun and finished.
//
// The platform is someone else's code, and its commit may be a request
// that blocks the page: every call is made only once the browser has
// drawn what the game answered; a commit waits until the student has
// paused (no line sent and no key pressed for half a second, or for two
// seconds while a guess is typed and not sent, which an Enter is likely
// to follow), and is made at once at a game's end and when the page is
// left; a commit with nothing new to store is not made.  Whatever a call
// does, a "false" or an exception, never reaches the game; the student
// is told once, in the page's status for it (#salvestus), that the
// result could not be saved.  An exception ends the reporting; what went
// wrong is in the body's data-scorm-viga.
var kuuScorm = (function() {
  'use strict';
  var TEADE = 'Tulemust ei õnnestunud õpikeskkonda salvestada. Ütle seda õpetajale.';
  // ms without a line or a key before a commit, with the field empty, and
  // with a guess typed in it and not sent
  var PAUS = 500;
  var PAUS_KIRJUTAB = 2000;
  var api = null;
  // '' (not looked for yet), 'pole' (no platform), 'kaib' (running),
  // 'lopetas' (finished) or 'katkes' (broken)
  var seis = '';
  var vaikib = false;   // a review, or a browse: nothing is reported
  var algas = 0;        // when the session began, in ms
  var jargmine = 0;     // the next interaction's index
  var mang = 0;         // the game's number in the attempt
  var rida = 0;         // the line's number in the game
  var vastamata = [];   // the lines sent whose result is not known yet
  var voitis = false;
  var muutus = false;   // values set since the last commit
  var tood = [];
  var ajastatud = false;
  var viimati = 0;      // the student's last line or key, in ms
  var kirjutab = false; // whether a guess is typed and not sent
  var viimaneRida = 0;  // the last line sent, in ms
  var paus = null;      // the timer of the commit that waits for a pause
  var teatatud = false;

  function margi(nimi, mis) {
    try {
      document.body.setAttribute(nimi, mis);
    } catch (e) {}
  }
  function teata() {
    if (teatatud)
      return;
    teatatud = true;
    try {
      document.getElementById('salvestus').textContent = TEADE;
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
      teata();
      return '';
    }
    if (nimi !== 'LMSGetValue' && String(vastus) !== 'true') {
      var kood = '';
      try {
        kood = String(api.LMSGetLastError());
      } catch (e) {}
      margi('data-scorm-viga', nimi + (a ? ' ' + a : '') + ': ' + vastus + ' (' + kood + ')');
      teata();
    }
    return vastus === undefined || vastus === null ? '' : String(vastus);
  }
  function pane(element, vaartus) {
    muutus = true;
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

  // A commit carries what was set since the last one, and the time so far.
  function salvesta() {
    if (paus !== null) {
      clearTimeout(paus);
      paus = null;
    }
    if (seis !== 'kaib' || vaikib || !muutus)
      return;
    pane('cmi.core.session_time', kestus());
    muutus = false;
    kutsu('LMSCommit');
  }
  // The commit that waits until the student pauses.
  function parastPausi() {
    if (paus !== null || seis !== 'kaib' || vaikib)
      return;
    function jaanud() {
      return viimati + (kirjutab ? PAUS_KIRJUTAB : PAUS) - Date.now();
    }
    (function oota() {
      paus = setTimeout(function() {
        paus = null;
        if (jaanud() > 0) {
          oota();
          return;
        }
        tee(false);
        salvesta();
      }, Math.max(jaanud(), 0));
    })();
  }
  function liigub(e) {
    viimati = Date.now();
    if (e && e.type === 'input' && e.target)
      kirjutab = !!e.target.value;
  }

  // A line whose result is known; a response is at most 255 characters,
  // so a longer one is cut and ends in an ellipsis.
  function kirjuta(saadetud, tulemus) {
    if (seis !== 'kaib' || vaikib)
      return;
    var n = 'cmi.interactions.' + jargmine++ + '.';
    var vastus = saadetud.vastus;
    if (vastus.length > 255)
      vastus = vastus.slice(0, 254) + '\u2026';
    pane(n + 'id', 'mang' + saadetud.mang + '-rida' + saadetud.rida);
    pane(n + 'type', 'fill-in');
    pane(n + 'student_response', vastus);
    pane(n + 'result', tulemus);
    pane(n + 'time', saadetud.kell);
  }
  // The lines answered: those that `koik` says, or those sent whole; the
  // last one, if the game was won, is correct.
  function vastatud(koik, voit) {
    var need = [];
    vastamata = vastamata.filter(function(saadetud) {
      if (koik || saadetud.terve)
        need.push(saadetud);
      return !(koik || saadetud.terve);
    });
    if (need.length)
      hiljem(function() {
        need.forEach(function(saadetud, i) {
          kirjuta(saadetud, voit && i === need.length - 1 ? 'correct' : 'wrong');
        });
        parastPausi();
      });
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
    var viis = kutsu('LMSGetValue', 'cmi.core.lesson_mode');
    vaikib = viis === 'review' || viis === 'browse' ||
        kutsu('LMSGetValue', 'cmi.core.credit') === 'no-credit';
    if (vaikib)
      return;
    if (kutsu('LMSGetValue', 'cmi.core.lesson_status') === 'not attempted')
      pane('cmi.core.lesson_status', 'incomplete');
    jargmine = parseInt(kutsu('LMSGetValue', 'cmi.interactions._count'), 10) || 0;
    mang = parseInt(kutsu('LMSGetValue', 'cmi.suspend_data'), 10) || 0;
  }

  function lopeta() {
    if (seis !== 'kaib')
      return;
    vastamata.forEach(function(saadetud) { kirjuta(saadetud, 'wrong'); });
    vastamata = [];
    if (paus !== null) {
      clearTimeout(paus);
      paus = null;
    }
    if (!vaikib) {
      pane('cmi.core.session_time', kestus());
      pane('cmi.core.exit', voitis ? '' : 'suspend');
    }
    kutsu('LMSFinish');
    if (seis === 'kaib')
      seis = 'lopetas';
    margi('data-scorm', seis);
  }

  // The calls wait until the browser has drawn the game's answer: a
  // piece of work is done after the first frame that begins once both it
  // and the last line sent have come (or, where no frame comes, as in a
  // tab out of sight, a quarter of a second after the later of the two),
  // and the work goes in the order it came.  A line sent between a frame
  // and the task after it holds the work back for the next frame.
  var VARU = 250;
  function tee(koik) {
    while (tood.length && (koik || tood[0].valmis))
      tood.shift().too();
  }
  function ajasta() {
    if (ajastatud)
      return;
    ajastatud = true;
    try {
      requestAnimationFrame(function() {
        ajastatud = false;
        tood.forEach(function(t) { t.valmis = true; });
        setTimeout(function() { tee(false); }, 0);
      });
    } catch (e) {}
  }
  function varu(see) {
    setTimeout(function() {
      if (see.valmis)
        return;
      var jaanud = Math.max(see.aeg, viimaneRida) + VARU - Date.now();
      if (jaanud > 0) {
        varu(see);
        return;
      }
      see.valmis = true;
      tee(false);
    }, Math.max(Math.max(see.aeg, viimaneRida) + VARU - Date.now(), 0));
  }
  function hiljem(too) {
    if (seis !== 'kaib')
      return;
    var see = {too: too, valmis: false, aeg: Date.now()};
    tood.push(see);
    varu(see);
    ajasta();
  }

  window.addEventListener('pagehide', function() {
    try {
      tee(true);
      lopeta();
    } catch (e) {}
  });
  document.addEventListener('keydown', liigub, true);
  document.addEventListener('input', liigub, true);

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
      vastamata = [];
      hiljem(function() {
        if (seis !== 'kaib' || voitis || vaikib)
          return;
        mang++;
        rida = 0;
        pane('cmi.suspend_data', String(mang));
      });
    },
    rida: function(tekst) {
      liigub();
      kirjutab = false;
      viimaneRida = Date.now();
      tood.forEach(function(t) {
        t.valmis = false;
        varu(t);
      });
      if (tood.length)
        ajasta();
      var vastus = String(tekst);
      var terve = /\n$/.test(vastus);
      vastus = vastus.replace(/\n$/, '');
      if (seis !== 'kaib' || voitis || !/\S/.test(vastus))
        return;
      var saadetud = {vastus: vastus, terve: terve, mang: 0, rida: 0, kell: kell(new Date())};
      vastamata.push(saadetud);
      // The game's and the line's number are known once the session has
      // begun, in the calls' order.
      hiljem(function() {
        saadetud.mang = mang;
        saadetud.rida = ++rida;
      });
    },
    ootab: function() {
      vastatud(false, false);
    },
    lopp: function(tulemus) {
      if (seis !== 'kaib' || voitis)
        return;
      vastatud(true, tulemus === 0);
      hiljem(function() {
        if (seis !== 'kaib' || voitis)
          return;
        if (tulemus === 0) {
          voitis = true;
          if (!vaikib)
            pane('cmi.core.lesson_status', 'passed');
          lopeta();
        } else {
          salvesta();
        }
      });
    },
  };
})();
