// The program's standard input and output, byte for byte, through three
// functions that whoever starts the module gives it: `kuuLoe` (read),
// `kuuTagasi` (put back) and `kuuKirjuta` (write).  Emscripten's own
// terminal would ask for input with window.prompt and decode the output a
// line at a time as UTF-8, which breaks the one Latin-1 byte of the texts
// and a prompt that ends without a newline.
mergeInto(LibraryManager.library, {
  // A read with nothing at hand suspends the program (Asyncify) until
  // `kuuLoe` hands over some bytes, or nothing: the end of input.  What does
  // not fit the reader's buffers is put back for the next read, as a view
  // of the same bytes: a long line is read in many small pieces.
  fd_read__deps: ['$Asyncify'],
  fd_read: function(fd, iov, iovcnt, pnum) {
    return Asyncify.handleSleep(function(wakeUp) {
      Module['kuuLoe'](function(baidid) {
        var n = 0;
        for (var i = 0; i < iovcnt && baidid && n < baidid.length; i++) {
          var ptr = HEAPU32[(iov + i * 8) >> 2];
          var len = HEAPU32[(iov + i * 8 + 4) >> 2];
          var k = Math.min(len, baidid.length - n);
          HEAPU8.set(baidid.subarray(n, n + k), ptr);
          n += k;
        }
        if (baidid && n < baidid.length)
          Module['kuuTagasi'](baidid.subarray(n));
        HEAPU32[pnum >> 2] = n;
        wakeUp(0);
      });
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
