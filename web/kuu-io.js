// The program's standard input and output, byte for byte.  Whoever starts
// the module gives it two functions, `kuuOotab`, told whether the program
// waits for input, and `kuuKirjuta` (write), and hands it the input as it
// comes, a chunk of bytes at a time (`kuuSaada`), and then its end
// (`kuuLopeta`).  Emscripten's own terminal would ask for input with
// window.prompt and decode the output a line at a time as UTF-8, which
// breaks the one Latin-1 byte of the texts and a prompt that ends without
// a newline.
mergeInto(LibraryManager.library, {
  // The chunks not yet read, whether the input has ended, and the read
  // that waits, if one does.  A read takes the first chunk, or else the
  // end; with neither at hand it waits, and what comes next wakes it.
  $kuuSisend: {
    jarjekord: [],
    lopp: false,
    ootab: null,
    anna: function() {
      var kellele = kuuSisend.ootab;
      if (!kellele)
        return;
      if (kuuSisend.jarjekord.length || kuuSisend.lopp) {
        kuuSisend.ootab = null;
        Module['kuuOotab'](false);
        kellele(kuuSisend.jarjekord.shift() || null);
      } else {
        Module['kuuOotab'](true);
      }
    },
    saada: function(baidid) {
      kuuSisend.jarjekord.push(baidid);
      kuuSisend.anna();
    },
    lopeta: function() {
      kuuSisend.lopp = true;
      kuuSisend.anna();
    },
  },
  // Input can be handed over as soon as the module is asked for, before it
  // runs: the page takes lines from then on.
  $kuuSisend__postset:
      "Module['kuuSaada'] = kuuSisend.saada; Module['kuuLopeta'] = kuuSisend.lopeta;",

  // A read with nothing at hand suspends the program (Asyncify) until some
  // bytes come, or the end.  What does not fit the reader's buffers is put
  // back for the next read, as a view of the same bytes: a long line is
  // read in many small pieces.
  fd_read__deps: ['$Asyncify', '$kuuSisend'],
  fd_read: function(fd, iov, iovcnt, pnum) {
    return Asyncify.handleSleep(function(wakeUp) {
      kuuSisend.ootab = function(baidid) {
        var n = 0;
        for (var i = 0; i < iovcnt && baidid && n < baidid.length; i++) {
          var ptr = HEAPU32[(iov + i * 8) >> 2];
          var len = HEAPU32[(iov + i * 8 + 4) >> 2];
          var k = Math.min(len, baidid.length - n);
          HEAPU8.set(baidid.subarray(n, n + k), ptr);
          n += k;
        }
        if (baidid && n < baidid.length)
          kuuSisend.jarjekord.unshift(baidid.subarray(n));
        HEAPU32[pnum >> 2] = n;
        wakeUp(0);
      };
      kuuSisend.anna();
    });
  },

  // A write that fails is the C library's error, so the program can tell.
  // `kuuKirjuta` gets each piece of a write that is not empty (the FILE's
  // buffer, and what goes past it) as a view of the program's memory, to
  // be used before it returns: nothing is copied that need not be.
  fd_write: function(fd, iov, iovcnt, pnum) {
    var n = 0;
    for (var i = 0; i < iovcnt; i++) {
      var ptr = HEAPU32[(iov + i * 8) >> 2];
      var len = HEAPU32[(iov + i * 8 + 4) >> 2];
      if (len && !Module['kuuKirjuta'](fd, HEAPU8.subarray(ptr, ptr + len)))
        return {{{ cDefine('EIO') }}};
      n += len;
    }
    HEAPU32[pnum >> 2] = n;
    return 0;
  },
});
