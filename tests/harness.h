// Runs the built program from the outside: bytes in on standard input, bytes
// out on standard output and standard error, and the exit status.  The
// program gets the signal dispositions a shell would give it.
//
// Settings, built in from the build's cache variables of the same names;
// a variable in the environment overrides its setting:
//   KUU_PROGRAM     the program to run
//   KUU_RUNNER      a command to start it with, such as an emulator or a
//                   memory checker, words separated by blanks (optional)
//   KUU_LINE_END    "crlf" where each newline goes out as CR LF (optional)
//   KUU_TIME_SCALE  a factor for every time limit, for a slow runner
//                   (optional; 1 by default)
// and, in the environment only:
//   KUU_STREAMS     how many random streams each shard of the property
//                   suite tries (optional; 750 by default)
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <iosfwd>
#include <string>
#include <vector>

namespace harness {

enum class Input {
    File,       // a regular file holding the bytes
    Pipe,       // a pipe that is fed the bytes, then closed
    Endless,    // a pipe fed the bytes over and over until the program quits
    Directory,  // a directory, which cannot be read: every read fails
};

enum class Output {
    Capture,  // a pipe that the test reads
    Full,     // a device on which every write fails, as on a full disk
    Closed,   // no standard output at all
    Broken,   // a pipe whose reader has gone, as in a pipeline cut short
};

// How GoogleTest names them in a failing case's parameters.
void PrintTo(Input in, std::ostream* os);
void PrintTo(Output out, std::ostream* os);

// Whether this system can give the program that output (there is no
// full device everywhere).
bool available(Output out);

struct Result {
    std::string out;
    std::string err;
    // The exit status, or as a shell reports a death by signal: 128 and
    // the signal's number.
    int status = -1;
    long peakKiB = 0;  // the most memory it held resident, in KiB
};

Result run(const std::string& input, Input in = Input::File,
           Output out = Output::Capture,
           const std::vector<std::string>& args = {});

// The same with standard input from `input`, an open file read from its
// start; a large input can be written to it piece by piece.
Result run(std::FILE* input, Output out = Output::Capture,
           const std::vector<std::string>& args = {});

// The same from a file, into a regular file that may grow to `limit`
// bytes and no more, as a disk that fills: a write past it fails, and does
// not kill the program (SIGXFSZ ignored).  `out` is what the file holds.
Result runIntoLimitedFile(const std::string& input, std::size_t limit);

// Whether this system can limit the size of the files that the program
// writes.
bool canLimitFileSize();

// `bytes` as text of one line: printable ASCII as it is, the rest as C
// escapes, cut short after `most` bytes.
std::string shown(const std::string& bytes, std::size_t most = 200);

// The runner in effect, if any.
std::string runner();

// `text` with each "\n" as the line end the program is expected to write.
std::string lines(const std::string& text);

// `text` with each "\n" as CR LF, as a terminal shows it.
std::string withCrLf(const std::string& text);

// `limit` times the time scale.
std::chrono::milliseconds scaled(std::chrono::milliseconds limit);

// A running program, driven step by step as a person or a script would.
class Session {
public:
    enum class Over {
        Pipes,
        Terminal,         // a terminal that does not echo: only the
                          // program's output comes back
        EchoingTerminal,  // a terminal as a person has it, echoing what
                          // is typed
        SlowTerminal,     // a terminal that does not echo, each of the
                          // program's reads of it slowed down by strace
    };

    // Whether a SlowTerminal can be had here: the build found strace
    // (which the tree requires where it requires every tool), and no
    // runner named in the environment stands between it and the
    // program.  A tree whose own runner or sanitizers forbid it holds no
    // case that needs it.
    static bool canSlowReads();

    // At a terminal, the end-of-file key is Ctrl-D.
    static constexpr char endOfFileKey = '\x04';

    // Whether the program is started with SIGPIPE ignored, as by a shell
    // that ignores it: a write into a pipe that no one reads then fails.
    enum class PipeSignal { Default, Ignored };

    explicit Session(Over over);
    Session(Over over, PipeSignal signal);
    // At a terminal: `typedAhead` is typed before the program starts, so
    // that all of it waits in the terminal's queue before the first read.
    Session(Over over, const std::string& typedAhead,
            PipeSignal signal = PipeSignal::Default);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void send(const std::string& bytes) const;

    // `text` as this session shows it: a terminal ends each line with
    // CR LF, pipes carry the program's own line ends.
    [[nodiscard]] std::string shown(const std::string& text) const
    {
        return terminal() ? withCrLf(text) : lines(text);
    }

    // At a terminal: waits, within a time limit (scaled), until the
    // program has read some of what was typed ahead, then throws the rest
    // away, as Ctrl-Z or Ctrl-C does.  Returns how many bytes it had read.
    // At a SlowTerminal no read can come between the two steps.
    [[nodiscard]] std::size_t discardTypedAhead(std::size_t typed) const;

    // Over pipes: the test stops reading the program's output and closes
    // its end, as a reader that has gone.
    void stopReading();

    // Makes what was sent reach the program as it is, a line not yet ended
    // too: at a terminal by typing the end-of-file key; over pipes it has
    // already gone.
    void handOver() const;

    // Waits, within a time limit (scaled), until the output that follows
    // what was already matched begins with `text`; fails the test
    // otherwise.
    void expect(const std::string& text,
                std::chrono::milliseconds limit = std::chrono::seconds(5));

    // The same for what the program writes to its standard error, which
    // every other step expects to be empty: it is taken, once matched.
    void expectError(const std::string& text,
                     std::chrono::milliseconds limit = std::chrono::seconds(5));

    // Ends the input (closes the pipe, or types the end-of-file key), waits
    // for the program to exit and returns its status; fails the test if more
    // output than `rest` comes or anything is written to standard error.
    int finish(const std::string& rest);

    // The same for a program that ends by itself: nothing more is sent.
    int ends(const std::string& rest);

    // Whether the program is still running.
    [[nodiscard]] bool running();

    // Whether the program exits within a time limit (scaled), for a
    // program that should be waiting: one that is never fails the check.
    [[nodiscard]] bool exitsWithin(std::chrono::milliseconds limit);

private:
    [[nodiscard]] bool terminal() const { return over_ != Over::Pipes; }
    bool readSome(std::chrono::steady_clock::time_point until);

    Over over_;
    int pid_ = -1;
    int wstatus_ = 0;  // once `exited_`
    bool exited_ = false;
    int in_ = -1;   // where the test writes the program's input
    int out_ = -1;  // where the test reads the program's output
    int err_ = -1;  // the program's standard error
    std::string seen_;
    std::string errSeen_;
};

}  // namespace harness
