(function() {
  'use strict';
  // What the page itself says, beside the texts of the markup above: that
  // it loads, the end of a game, and why it cannot be played, with what
  // the student can do.  The markup's status, for a page whose scripts do
  // not run, says what to do if the game does not start.  Where a setting
  // of the browser's or the server's stops the game, the console says
  // which, for whoever can change it.
  var SONAD = {
    laeb: 'Mängu laaditakse…',
    voit: 'Arvasid ära! Mäng on läbi.',
    sisestusLopetatud: 'Loobusid. Mäng on läbi.',
    lopp: 'Mäng on läbi.',
    wasmPole: 'Mäng ei käivitu selles brauseris, sest sellel puudub WebAssembly tugi. ' +
        'Proovi mõnda teist või uuemat brauserit.',
    wasmKeelatud: 'Mäng ei käivitu, sest selle brauseri turvaseaded ei luba WebAssemblyt kasutada. ' +
        'Ütle seda õpetajale.',
    wasmPoliitika: 'Mäng ei käivitu, sest veebisait, kust see leht tuli, ei luba lehel WebAssemblyt kasutada. ' +
        'Ütle seda õpetajale.',
    eiAlganud: 'Mäng ei käivitunud. Laadi leht uuesti.',
    katkes: 'Mäng katkes ootamatult. Laadi leht uuesti.',
    lisandus: function(ridu) { return 'Mängu käiku lisandus ' + ridu + ' rida, neist viimased:'; },
  };
  var KONSOOL = {
    wasmKeelatud: 'kuu: WebAssembly is turned off in this browser by a security setting ' +
        "(Chromium's --jitless, its policies DefaultJavaScriptJitSetting and " +
        "JavaScriptJitBlockedForSites, Safari's Lockdown Mode); the game needs it: " +
        "allow JavaScript's JIT, or WebAssembly, for this site.",
    wasmPoliitika: "kuu: the page's Content-Security-Policy forbids WebAssembly: its script-src " +
        "needs 'wasm-unsafe-eval', as in default-src 'none'; script-src 'unsafe-inline' " +
        "'wasm-unsafe-eval'; style-src 'unsafe-inline'; img-src data:",
  };

  var main = document.querySelector('main');
  var valjund = document.getElementById('valjund');
  var kuulda = document.getElementById('kuulda');
  var rida = document.getElementById('rida');
  var lopeta = document.getElementById('lopeta');
  var uus = document.getElementById('uus');
  var saada = document.getElementById('saada');
  var olek = document.getElementById('olek');
  var mang = null;
  var kood = null;
  var esimene = true;
  olek.textContent = SONAD.laeb;

  // The body's data-olek says what the page and the program do: "laeb"
  // (loading), "tootab" (running), "ootab" (waiting for input), "lopetas"
  // (ended) or "viga" (cannot be played); data-tulemus, once a game has
  // ended, is the program's exit status.
  function margi(mis) {
    if (document.body.dataset.olek !== mis)
      document.body.dataset.olek = mis;
  }

  // Input can be given until it is ended.
  function luba(jah) { rida.disabled = lopeta.disabled = saada.disabled = !jah; }

  // The log grows once each time the program has to wait, by all it wrote
  // since, with the lines sent in their places: a long paste is one update
  // and one scroll, not one of each a write.  The log is in pieces, which
  // end at a line's end; the last one grows, and what it has no room for
  // goes to new pieces: the lines of a long update but its last ones to
  // one piece, and those last ones to another.  Every piece is laid out,
  // out of sight too, for a screen reader reads the whole log, line by
  // line, from what the browser has laid out.
  var PALA = 16384;
  var pala = null;
  var palas = 0;  // characters in the last piece
  var tulemas = [];
  var kirjutatud = new Uint8Array(1 << 16);
  var kirjutamata = 0;
  // A piece joins the log with its first text, not before.
  function uusPala() {
    pala = document.createElement('span');
    palas = 0;
    return pala;
  }
  function lisa(tekst) {
    pala.appendChild(document.createTextNode(tekst));
    palas += tekst.length;
    if (!pala.parentNode)
      valjund.appendChild(pala);
  }

  // The log is no live region: a screen reader would read a long update
  // whole, for hours, or only its end.  What it hears of an update is said
  // in a region of its own, out of sight: a short update as it is, a long
  // one as how many lines came and the last of them.  Each is an element
  // of its own, in the place of the one before, so that the same words
  // twice, as the same miss twice gives, are heard twice.
  var KUULDA = 400;    // characters of an update heard whole
  var VIIMASED = 3;    // lines heard of a longer one
  var REAOTS = 200;    // characters heard of the end of those
  function kuuldavaks(tekst) {
    var sisu = tekst;
    if (tekst.length > KUULDA) {
      var ridu = tekst.charAt(tekst.length - 1) === '\n' ? 0 : 1;
      for (var i = tekst.indexOf('\n'); i >= 0; i = tekst.indexOf('\n', i + 1))
        ridu++;
      var algus = tekst.length;
      for (var n = 0; n < VIIMASED && algus > 0; n++)
        algus = tekst.lastIndexOf('\n', algus - 2) + 1;
      var viimased = tekst.slice(Math.max(algus, tekst.length - REAOTS));
      sisu = SONAD.lisandus(ridu) + '\n' + (algus < tekst.length - REAOTS ? '…' : '') + viimased;
    }
    var teade = document.createElement('p');
    teade.textContent = sisu;
    kuulda.textContent = '';
    kuulda.appendChild(teade);
  }

  // What the program writes is gathered as it is, bytes; each byte is one
  // Latin-1 character, as its texts are, and turned to text in large steps.
  function kirjuta(baidid) {
    if (kirjutamata + baidid.length > kirjutatud.length) {
      var suurem = new Uint8Array(2 * Math.max(kirjutatud.length, kirjutamata + baidid.length));
      suurem.set(kirjutatud.subarray(0, kirjutamata));
      kirjutatud = suurem;
    }
    kirjutatud.set(baidid, kirjutamata);
    kirjutamata += baidid.length;
  }
  function latin1() {
    var tekst = '';
    for (var i = 0; i < kirjutamata; i += 8192)
      tekst += String.fromCharCode.apply(null,
          kirjutatud.subarray(i, Math.min(i + 8192, kirjutamata)));
    kirjutamata = 0;
    return tekst;
  }
  function naita(tekst) {
    tulemas.push(latin1(), tekst);
  }
  function uuenda() {
    tulemas.push(latin1());
    var tekst = tulemas.join('');
    tulemas = [];
    if (!tekst)
      return;
    kuuldavaks(tekst);
    var ruum = PALA - palas;
    var rea = tekst.length > ruum ? tekst.indexOf('\n', Math.max(ruum - 1, 0)) : -1;
    if (rea >= 0) {
      lisa(tekst.slice(0, rea + 1));
      tekst = tekst.slice(rea + 1);
      var viimased = tekst.length > PALA ? tekst.lastIndexOf('\n', tekst.length - PALA) : -1;
      if (viimased >= 0) {
        uusPala();
        lisa(tekst.slice(0, viimased + 1));
        tekst = tekst.slice(viimased + 1);
      }
      if (tekst)
        uusPala();
    }
    if (tekst)
      lisa(tekst);
  }

  // The page scrolls only itself, never the page that holds it in a frame,
  // as scrollIntoView and focus would: after an update, the last line of
  // the log and `alla` are brought into sight, the line first if both do
  // not fit; and again after the next frame, once the browser has laid out
  // what it left for then.  At a game's end, `ees` (the button that has
  // the focus) comes first where the last line does not fit too.  The
  // first screen is left as it comes.
  function keri(alla, ees) {
    if (esimene)
      return;
    function nii() {
      var viimane = pala && pala.lastChild;
      if (!viimane)
        return;
      var tekst = viimane.data;
      var rea = document.createRange();
      rea.setStart(viimane, tekst.lastIndexOf('\n', tekst.length - 2) + 1);
      rea.setEnd(viimane, tekst.length);
      var ylal = rea.getBoundingClientRect().top;
      var all = Math.max(alla.getBoundingClientRect().bottom, saada.getBoundingClientRect().bottom);
      // Whole pixels, as the view scrolls, so that no fraction of one is cut.
      var nihe = Math.max(Math.ceil(all - document.documentElement.clientHeight), 0);
      if (ylal - nihe < 0 && ees)
        ylal = Math.min(ees.getBoundingClientRect().top, nihe);
      if (ylal - nihe < 0)
        nihe = Math.floor(ylal);
      if (nihe)
        window.scrollBy(0, nihe);
    }
    nii();
    requestAnimationFrame(function() { requestAnimationFrame(nii); });
  }

  // What cannot be played says so, and takes nothing more in; the focus
  // leaves a control before it is turned off.
  function eiSaa(sonad) {
    mang = null;
    if (main.contains(document.activeElement))
      document.activeElement.blur();
    luba(false);
    uus.disabled = true;
    olek.textContent = sonad;
    margi('viga');
  }

  // A new game has a module of its own, and the input field's focus; but
  // the first one, in a frame, leaves the focus where the page around it
  // has it.  "Uus mäng" is offered once a game has ended, so that no
  // click beside "Loobu" throws a game away.
  function alusta() {
    var see = {lopp: false, moodul: null};
    mang = see;
    valjund.textContent = '';
    kuulda.textContent = '';
    uusPala();
    tulemas = [];
    kirjutamata = 0;
    olek.textContent = '';
    delete document.body.dataset.tulemus;
    kaitseLabi();
    rida.value = '';
    luba(true);
    margi('tootab');
    if (!esimene || window.parent === window)
      rida.focus({preventScroll: true});
    uus.disabled = true;
    kuuScorm.alusta();

    // What the program reads: the lines as they are sent, and then, once
    // the input is ended, nothing.  While it waits, nothing runs.
    see.saada = function(tekst) {
      see.moodul.kuuSaada(new TextEncoder().encode(tekst));
    };
    see.lopeta = function() {
      see.lopp = true;
      see.moodul.kuuLopeta();
    };

    var algus;
    try {
      see.moodul = {
        instantiateWasm: function(liidesed, valmis) {
          kood.then(function(moodul) {
            return WebAssembly.instantiate(moodul, liidesed).then(function(programm) {
              valmis(programm, moodul);
            });
          }).catch(function(viga) {
            eiAlga(see, viga);
          });
          return {};
        },
        kuuOotab: function(ootab) {
          if (ootab && mang === see) {
            uuenda();
            keri(rida);
            esimene = false;
            kuuScorm.ootab();
          }
          margi(ootab ? 'ootab' : 'tootab');
        },
        kuuKirjuta: function(fd, baidid) {
          if (mang === see)
            kirjuta(baidid);
          return true;
        },
      };
      algus = kuu(see.moodul);
    } catch (e) {
      algus = Promise.reject(e);
    }
    algus.then(function(moodul) {
      return moodul.ccall('main', 'number', [], [], {async: true}).then(function(tulemus) {
        lopp(see, tulemus);
      }, function() {
        if (mang === see)
          eiSaa(SONAD.katkes);
      });
    }, function(viga) {
      eiAlga(see, viga);
    });
  }

  // A game that does not start: the server's policy forbids the
  // WebAssembly, which the browser tells in an event of its own, after the
  // compile has failed (or in the error, in some); or else it is a fault of
  // no known cause.
  var poliitika = false;
  document.addEventListener('securitypolicyviolation', function(e) {
    if (/^(wasm-)?eval$/.test(e.blockedURI))
      poliitika = true;
  });
  function eiAlga(see, viga) {
    setTimeout(function() {
      if (mang !== see)
        return;
      if (poliitika || /Content.Security.Policy|unsafe-eval/i.test(viga && viga.message)) {
        console.error(KONSOOL.wasmPoliitika);
        eiSaa(SONAD.wasmPoliitika);
      } else {
        eiSaa(SONAD.eiAlganud);
      }
    }, 0);
  }

  // The end: the log first, then the status, said once, and the focus on
  // "Uus mäng" before the field it leaves is turned off; and then the
  // status and the button are brought into sight.  A screen reader
  // hears of the field's emptying only once the browser has drawn it, and
  // would follow that news back to the field: so the rest waits until the
  // next frame has been drawn (or a moment, where no frame comes, as in a
  // tab out of sight).
  function lopp(see, tulemus) {
    if (mang !== see)
      return;
    see.lopp = true;
    uuenda();
    kuuScorm.lopp(tulemus);
    keri(olek);
    var tehtud = false;
    function pealeJoonistamist() {
      if (tehtud || mang !== see)
        return;
      tehtud = true;
      olek.textContent = tulemus === 0 ? SONAD.voit :
          tulemus === 1 ? SONAD.sisestusLopetatud : SONAD.lopp;
      document.body.dataset.tulemus = String(tulemus);
      eiVota = {};
      for (var klahv in all)
        eiVota[klahv] = true;
      kaitse(performance.now());
      uus.disabled = false;
      uus.focus({preventScroll: true});
      luba(false);
      margi('lopetas');
      keri(olek, uus);
    }
    requestAnimationFrame(function() { setTimeout(pealeJoonistamist, 0); });
    setTimeout(pealeJoonistamist, 250);
  }

  // Enter sends the line with its newline; no form is submitted, which a
  // frame's sandbox may forbid.  Enter in an empty field sends nothing,
  // and the status says what to type, as the line under the field does.
  // Ending the input sends what is typed as it is, and then the end, which
  // the program reads as such; the log shows that unfinished line on a
  // line of its own, before what the program answers.  Every line the
  // program is given goes through saadaRida.
  function saadaRida(tekst) {
    kuuScorm.rida(tekst);
    naita(tekst.charAt(tekst.length - 1) === '\n' ? tekst : tekst + '\n');
    rida.value = '';
    if (olek.textContent)
      olek.textContent = '';
    mang.saada(tekst);
  }
  function saadaSisestatud() {
    if (rida.disabled || !mang || mang.lopp)
      return;
    if (!rida.value) {
      olek.textContent = document.getElementById('naide').textContent;
      return;
    }
    saadaRida(rida.value + '\n');
  }
  rida.addEventListener('keydown', function(e) {
    if (e.key !== 'Enter' || e.isComposing || e.keyCode === 229)
      return;
    e.preventDefault();
    saadaSisestatud();
  });
  saada.addEventListener('click', function() {
    saadaSisestatud();
    if (!rida.disabled && document.activeElement !== rida)
      rida.focus({preventScroll: true});
  });
  function lopetaSisestus() {
    if (rida.disabled || !mang || mang.lopp)
      return;
    if (rida.value)
      saadaRida(rida.value);
    mang.lopeta();
  }
  // Keys held down as a game ends were pressed for its last guess, and so
  // were those pressed again within a moment of it, as a doubled Enter:
  // neither they nor their repeats press "Uus mäng", which has the focus
  // then, until they are let go.  A key is judged by when it was pressed,
  // which a busy page hears of later.  While the moment lasts, the body
  // has data-kaitse.
  var KAITSE = 600;  // ms
  var all = {};
  var eiVota = {};
  var kaitseKuni = -Infinity;
  var kaitseTaimer = null;
  function kaitse(nyyd) {
    kaitseKuni = nyyd + KAITSE;
    document.body.dataset.kaitse = '';
    clearTimeout(kaitseTaimer);
    kaitseTaimer = setTimeout(function() {
      delete document.body.dataset.kaitse;
    }, KAITSE);
  }
  // A new game has no moment of the last one's.
  function kaitseLabi() {
    kaitseKuni = -Infinity;
    clearTimeout(kaitseTaimer);
    delete document.body.dataset.kaitse;
  }
  // The event's time, where it is on the clock of performance.now().
  function vajutatud(e) {
    var nyyd = performance.now();
    return e.timeStamp > 0 && e.timeStamp <= nyyd ? e.timeStamp : nyyd;
  }
  var klahviNimi = function(e) { return e.code || e.key; };
  document.addEventListener('keydown', function(e) {
    var klahv = klahviNimi(e);
    if (document.activeElement === uus && (e.key === 'Enter' || e.key === ' ') &&
        (e.repeat || eiVota[klahv] || vajutatud(e) < kaitseKuni)) {
      e.preventDefault();
      eiVota[klahv] = true;
    }
    all[klahv] = true;
  }, true);
  document.addEventListener('keyup', function(e) {
    var klahv = klahviNimi(e);
    if (eiVota[klahv] && document.activeElement === uus)
      e.preventDefault();
    delete eiVota[klahv];
    delete all[klahv];
  }, true);
  // A key let go in another window is not heard of here.
  window.addEventListener('blur', function() {
    all = {};
    eiVota = {};
  });

  // Ctrl+D ends the input from anywhere in the game, as the button says;
  // by its place on the keyboard, too, where a layout has no Latin letter
  // there (a Russian one gives "в").
  document.addEventListener('keydown', function(e) {
    if (e.ctrlKey && !e.altKey && !e.metaKey &&
        (e.key === 'd' || e.key === 'D' || e.code === 'KeyD' && !/^[a-z]$/i.test(e.key)) &&
        (main.contains(document.activeElement) || document.activeElement === document.body) &&
        !rida.disabled) {
      e.preventDefault();
      lopetaSisestus();
    }
  });
  lopeta.addEventListener('click', lopetaSisestus);
  uus.addEventListener('click', alusta);

  // A browser that has what came after WebAssembly in every engine, but
  // not WebAssembly, has it turned off.
  if (typeof WebAssembly !== 'object') {
    if (typeof Promise === 'function' && typeof Promise.prototype.finally === 'function') {
      console.error(KONSOOL.wasmKeelatud);
      eiSaa(SONAD.wasmKeelatud);
    } else {
      eiSaa(SONAD.wasmPole);
    }
    return;
  }
  // The program's WebAssembly, from the page itself, is compiled once, and
  // while the browser reads the module's JavaScript, which comes next; the
  // game starts right after that has run, from the script after it.
  var base64 = document.getElementById('kuu-wasm').textContent;
  var programm;
  if (typeof Uint8Array.fromBase64 === 'function') {
    programm = Uint8Array.fromBase64(base64);
  } else {
    var baidid = atob(base64);
    programm = new Uint8Array(baidid.length);
    for (var i = 0; i < baidid.length; i++)
      programm[i] = baidid.charCodeAt(i);
  }
  kood = WebAssembly.compile(programm);
  kood.catch(function() {});
  window.kuuAlusta = function() {
    delete window.kuuAlusta;
    alusta();
  };
})();
