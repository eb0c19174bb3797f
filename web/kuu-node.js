// Run by node as a command, the module plays on the process's own standard
// input and output, as the native program does: the tests run it so.  In
// a browser this part does nothing; the page starts the module itself.
if (typeof process == 'object' && typeof window == 'undefined' &&
    typeof require == 'function' && require.main === module) {
  (function() {
    var fs = require('fs');
    var sisend = process.stdin;

    // Writes are synchronous, so that nothing is left unwritten at the
    // exit; node ignores SIGPIPE, so a closed pipe is an error here.
    function kirjuta(fd, baidid) {
      var tehtud = 0;
      while (tehtud < baidid.length) {
        try {
          tehtud += fs.writeSync(fd, baidid, tehtud, baidid.length - tehtud);
        } catch (e) {
          if (e.code !== 'EAGAIN')
            return false;
        }
      }
      return true;
    }

    // Input is read only while the program waits for it, so a long input
    // is not held in memory.  An error reading it ends it, as a read error
    // ends the native program's input.
    var moodul = {
      wasmBinary: fs.readFileSync(require('path').join(__dirname, 'kuu.wasm')),
      kuuOotab: function(ootab) {
        if (ootab)
          sisend.resume();
      },
      kuuKirjuta: kirjuta,
    };
    sisend.on('data', function(tykk) {
      sisend.pause();
      moodul.kuuSaada(new Uint8Array(tykk.buffer, tykk.byteOffset, tykk.length));
    });
    sisend.on('end', function() { moodul.kuuLopeta(); });
    sisend.on('error', function() { moodul.kuuLopeta(); });
    sisend.pause();

    kuu(moodul).then(function(moodul) {
      return moodul.ccall('main', 'number', [], [], {async: true});
    }).then(function(olek) {
      process.exit(olek);
    });
  })();
}
