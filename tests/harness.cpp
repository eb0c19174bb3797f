/*
 * Starts the program under test in a child process, feeds its standard input, gathers what it
 * writes and turns its end into a status the tests can compare. One path is a single call that
 * prepares every descriptor, forks, then feeds and drains the pipes in one loop until the child is
 * reaped. The other is a session that keeps the child alive between steps, over pipes or a
 * pseudo-terminal, and matches its output piece by piece from text gathered so far. Both share the
 * child-side steps that place the streams and exec the command, and both stretch their time limits
 * by the same scale. A descriptor of -1 means "not there" throughout, and the closing, polling and
 * reading code relies on that.
 */
#include "harness.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
// Where openpty is declared differs: glibc and musl, then macOS, NetBSD
// and OpenBSD, then FreeBSD.
#if defined(KUU_HAVE_PTY_H)
#include <pty.h>
#elif defined(KUU_HAVE_UTIL_H)
#include <util.h>
#elif defined(KUU_HAVE_LIBUTIL_H)
#include <libutil.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace harness {
namespace {

using Clock = std::chrono::steady_clock;

// A variable that is set but empty still wins over the built-in value, since getenv returns null
// only for one that is unset. An empty KUU_RUNNER thus switches off a runner that was built in.
std::string setting(const char* name, const char* built)
{
    const char* value = std::getenv(name);
    return value ? value : built;
}

std::string program()
{
    return setting("KUU_PROGRAM", KUU_PROGRAM);
}

}  // namespace

std::string runner()
{
    return setting("KUU_RUNNER", KUU_RUNNER);
}

namespace {

// The test writes into pipes that the program may have closed by exiting;
// the program itself gets the default back before it starts.
const bool pipeSignalIgnored = [] {
    // Runs before main, as the initializer of a namespace-scope constant. With the signal ignored,
    // a write to a closed pipe returns EPIPE, which the feeding loop in launch takes as the
    // program's end of interest, instead of killing the whole test process.
    return std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
}();

// In the child between fork and exec: a step that fails says so where the
// test looks, and the program never starts.
[[noreturn]] void childFailed(const char* what)
{
    // Taken before the first write, which could itself change errno.
    const char* why = std::strerror(errno);
    for (const char* text : {"harness: ", what, ": ", why, "\n"})
        if (write(2, text, std::strlen(text)) < 0)
            break;
    // _exit, not exit: the child holds copies of the test's stdio buffers and exit handlers, and
    // these must not be flushed or run twice. 127 is also what a shell returns for a command it
    // cannot find.
    _exit(127);
}

void moveTo(int from, int to)
{
    // The source stays open after dup2; placeStreams or the caller closes it.
    if (from != to && dup2(from, to) != to)
        childFailed("dup2");
}

// strace slows down each read of standard input alone, by this much.
constexpr std::chrono::milliseconds slowRead{200};

[[noreturn]] void execProgram(const std::vector<std::string>& args,
                              std::vector<std::string> words = {},
                              bool pipeSignal = true)
{
    // The runner may come with options of its own, separated by blanks.
    std::istringstream given(runner());
    // The order makes each command start the next: `words` as passed in (strace and its options,
    // or nothing), then the runner, then the program and its own arguments.
    for (std::string word; given >> word;)
        words.push_back(word);
    words.push_back(program());
    words.insert(words.end(), args.begin(), args.end());

    // One longer than the words, so that the last entry stays null as execvp requires. The
    // pointers lead into the strings of `words`, which must not change from here on.
    std::vector<char*> argv(words.size() + 1, nullptr);
    std::transform(words.begin(), words.end(), argv.begin(),
                   [](std::string& w) { return w.data(); });
    // An ignored signal stays ignored across exec, so the test's own SIG_IGN would otherwise be
    // passed on to the program.
    if (std::signal(SIGPIPE, pipeSignal ? SIG_DFL : SIG_IGN) == SIG_ERR)
        childFailed("signal");
    execvp(argv[0], argv.data());
    // Reached only when execvp fails, as it does not return otherwise.
    childFailed(argv[0]);
}

void setNonBlocking(int fd)
{
    // The present flags are read first so that only O_NONBLOCK is added to them.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Reads what is there without waiting; false once the other end is closed.
bool drain(int fd, std::string& into)
{
    std::array<char, 65536> buf{};
    // Reads on until nothing is left, so bytes that came just before the other end closed are
    // still kept when the result is false. A descriptor of -1 fails with EBADF and so counts as
    // closed too.
    for (;;) {
        ssize_t n = read(fd, buf.data(), buf.size());
        if (n > 0) {
            into.append(buf.data(), static_cast<size_t>(n));
            continue;
        }
        // A terminal whose other side has gone reports EIO, not end of file.
        return n < 0 && (errno == EAGAIN || errno == EINTR);
    }
}

int exitStatus(int wstatus)
{
    // A program killed by SIGKILL, signal 9, gives 128 + 9 = 137. A status that is neither an exit
    // nor a death by signal gives -1.
    if (WIFEXITED(wstatus))
        return WEXITSTATUS(wstatus);
    return WIFSIGNALED(wstatus) ? 128 + WTERMSIG(wstatus) : -1;
}

// macOS counts the peak in bytes, the other systems in KiB.
long peakKiB(const rusage& usage)
{
#ifdef __APPLE__
    return usage.ru_maxrss / 1024;
#else
    return usage.ru_maxrss;
#endif
}

double timeScale()
{
    std::string text = setting("KUU_TIME_SCALE", KUU_TIME_SCALE);
    char* end = nullptr;
    double scale = std::strtod(text.c_str(), &end);
    // The whole text must be the number: "2x" leaves `end` at the "x" and is refused. Writing the
    // test as !(scale > 0) refuses NaN as well, for which every comparison is false.
    if (text.empty() || *end != '\0' || !(scale > 0))
        throw std::runtime_error("KUU_TIME_SCALE is no positive number: " +
                                 text);
    return scale;
}

using Pipe = std::array<int, 2>;  // the end to read, the end to write

Pipe makePipe()
{
    Pipe fds{};
    if (pipe(fds.data()) != 0)
        throw std::runtime_error("pipe");
    return fds;
}

// In the child: `in`, `out` and `err` become its standard streams (no
// standard output where `out` is -1), and the pipes' own ends are closed.
void placeStreams(int in, int out, int err, std::initializer_list<Pipe> pipes)
{
    moveTo(in, 0);
    if (out < 0)
        close(1);
    else
        moveTo(out, 1);
    moveTo(err, 2);
    // Without this the child would hold the writing end of its own input pipe and never see the
    // end of input. Descriptors 0 to 2 are the standard streams by now and are left open; entries
    // of -1 are passed by the same test.
    for (const Pipe& fds : pipes)
        for (int fd : fds)
            if (fd > 2)
                close(fd);
}

pid_t forked()
{
    pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork");
    return pid;
}

const char* const fullDevice = "/dev/full";

bool crlf()
{
    return setting("KUU_LINE_END", KUU_LINE_END) == "crlf";
}

}  // namespace

std::string withCrLf(const std::string& text)
{
    std::string result;
    // A newline that already has a CR before it gets another: "a\r\n" becomes "a\r\r\n", just as a
    // terminal's output would show it.
    for (char c : text) {
        if (c == '\n')
            result += '\r';
        result += c;
    }
    return result;
}

std::string lines(const std::string& text)
{
    return crlf() ? withCrLf(text) : text;
}

std::chrono::milliseconds scaled(std::chrono::milliseconds limit)
{
    // Worked out at the first call and kept, so a later change to the environment has no effect.
    // If timeScale throws, the value stays unset and the next call tries again.
    static const double scale = timeScale();
    return std::chrono::milliseconds(
        static_cast<std::chrono::milliseconds::rep>(
            static_cast<double>(limit.count()) * scale));
}

void PrintTo(Input in, std::ostream* os)
{
    // The names stand in the order of the enumerators in the header. A value beyond the table
    // makes at() throw rather than read past its end.
    static const std::array<const char*, 4> names = {
        "from a file", "from a pipe", "endless", "from a directory"};
    *os << names.at(static_cast<std::size_t>(in));
}

void PrintTo(Output out, std::ostream* os)
{
    static const std::array<const char*, 4> names = {
        "captured", "into a full device", "closed", "into a broken pipe"};
    *os << names.at(static_cast<std::size_t>(out));
}

std::string shown(const std::string& bytes, std::size_t most)
{
    std::string text = "\"";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // `most` counts bytes of the input, not characters of the result, and a text of exactly
        // `most` bytes is shown whole, as the loop ends before the test can be true.
        if (i == most) {
            text += "\"... (" + std::to_string(bytes.size()) + " bytes)";
            return text;
        }
        // As plain char, a byte such as 0xE4 may be negative, and the shift below would then give
        // a wrong index.
        auto c = static_cast<unsigned char>(bytes[i]);
        switch (c) {
        case '\n':
            text += "\\n";
            break;
        case '\r':
            text += "\\r";
            break;
        case '\t':
            text += "\\t";
            break;
        case '\v':
            text += "\\v";
            break;
        case '\f':
            text += "\\f";
            break;
        case '"':
            text += "\\\"";
            break;
        case '\\':
            text += "\\\\";
            break;
        default:
            if (c >= 0x20 && c < 0x7f) {
                text += static_cast<char>(c);
            } else {
                constexpr std::string_view digits = "0123456789abcdef";
                // Always two digits: for 0xE4 the high half is 14, "e", and the low half 4, giving
                // \xe4.
                text += "\\x";
                text += digits[c >> 4];
                text += digits[c & 15];
            }
        }
    }
    return text + "\"";
}

bool available(Output out)
{
    return out != Output::Full || access(fullDevice, W_OK) == 0;
}

namespace {

// Runs the program with standard input from `inFile` if there is one, and
// otherwise as `in` says.
// With a `limit`, standard output is a regular file that may grow to that
// many bytes.
Result launch(const std::string& input, std::FILE* inFile, Input in, Output out,
              const std::vector<std::string>& args,
              std::optional<std::size_t> limit = {})
{
    if (program().empty())
        throw std::runtime_error("no program to test: KUU_PROGRAM is empty");

    // Everything the program is given is opened here, where a failure
    // can be told; the child only puts it in place.
    Pipe inPipe = {-1, -1};
    // An end stays -1 where this run has no such pipe, and is set back to -1 once closed, so the
    // loops below need one test for both cases.
    Pipe outPipe = {-1, -1};
    int inFd = -1;
    int outFd = -1;
    if (inFile) {
        // Not entered in inPipe, so the cleanup below leaves it alone: the file belongs to the
        // caller, who closes it.
        inFd = fileno(inFile);
    } else if (in == Input::Directory) {
        // Stored as the pipe's reading end too, so that the child and the parent close it along
        // with the real pipes.
        inFd = inPipe[0] = open(".", O_RDONLY | O_DIRECTORY);
        if (inFd < 0)
            throw std::runtime_error("cannot open . for reading");
    } else {
        inPipe = makePipe();
        inFd = inPipe[0];
    }
    std::FILE* outFile = nullptr;
    if (limit) {
        // A limit takes the place of `out`, which is not looked at in this case.
        outFile = std::tmpfile();
        if (!outFile)
            throw std::runtime_error("cannot make the output file");
        outFd = fileno(outFile);
    } else if (out == Output::Full) {
        outFd = outPipe[1] = open(fullDevice, O_WRONLY);
        if (outFd < 0)
            throw std::runtime_error(std::string("cannot open ") + fullDevice);
    } else if (out != Output::Closed) {
        outPipe = makePipe();
        outFd = outPipe[1];
        // The reader goes before the fork, so even the program's first write finds nobody there.
        if (out == Output::Broken) {
            close(outPipe[0]);
            outPipe[0] = -1;
        }
    }
    Pipe errPipe = makePipe();

    pid_t pid = forked();
    if (pid == 0) {
        placeStreams(inFd, outFd, errPipe[1], {inPipe, outPipe, errPipe});
        if (limit) {
            // Set in the child alone, so the test's own files keep their limits. Both the limit
            // and the ignored signal last across exec, and a write past the limit then fails with
            // EFBIG.
            const rlimit size{*limit, *limit};
            if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR ||
                setrlimit(RLIMIT_FSIZE, &size) != 0)
                childFailed("setrlimit");
        }
        execProgram(args);
    }

    // The parent must drop the child's ends. While it held them, its reads would never see the end
    // of the output, and its writes into the input pipe would never report EPIPE.
    for (int fd : {inPipe[0], outPipe[1], errPipe[1]})
        if (fd >= 0)
            close(fd);
    // The one loop below both feeds and drains, so no single read or write may block: the program
    // could be waiting on another pipe at that moment, and both sides would stand still.
    for (int fd : {inPipe[1], outPipe[0], errPipe[0]})
        if (fd >= 0)
            setNonBlocking(fd);

    Result result;
    size_t written = 0;
    int wstatus = 0;
    rusage usage{};
    const auto until = Clock::now() + scaled(std::chrono::seconds(60));
    for (;;) {
        // wait4 gives the resource usage of just this child together with its status. WNOHANG
        // makes it return 0 while the child still runs.
        if (wait4(pid, &wstatus, WNOHANG, &usage) == pid)
            break;
        if (Clock::now() > until) {
            kill(pid, SIGKILL);
            // Waits without WNOHANG, as the child must be reaped and its status filled in before
            // the results are built.
            wait4(pid, &wstatus, 0, &usage);
            ADD_FAILURE() << "the program did not exit in time";
            break;
        }
        // Built anew each time round, since ends close as the run goes on.
        std::vector<pollfd> fds;
        if (inPipe[1] >= 0)
            fds.push_back({inPipe[1], POLLOUT, 0});
        for (int fd : {outPipe[0], errPipe[0]})
            if (fd >= 0)
                fds.push_back({fd, POLLIN, 0});
        // With every pipe closed, only the exit is left to wait for.
        poll(fds.data(), fds.size(), fds.empty() ? 1 : 20);

        if (inPipe[1] >= 0) {
            // Starts the same bytes over. With an empty input nothing is ever written, and the
            // pipe just stays open.
            if (in == Input::Endless && written == input.size())
                written = 0;
            ssize_t n = written < input.size()
                            ? write(inPipe[1], input.data() + written,
                                    input.size() - written)
                            : 0;
            if (n > 0)
                written += static_cast<size_t>(n);
            // An empty input for Input::Pipe is done at once, 0 == 0, and closes the pipe in the
            // first round. A full pipe gives EAGAIN, which leaves it open for the next round.
            bool done = written == input.size() && in == Input::Pipe;
            if (done || (n < 0 && errno == EPIPE)) {
                close(inPipe[1]);
                inPipe[1] = -1;
            }
        }
        if (outPipe[0] >= 0 && !drain(outPipe[0], result.out)) {
            close(outPipe[0]);
            outPipe[0] = -1;
        }
        if (errPipe[0] >= 0 && !drain(errPipe[0], result.err)) {
            close(errPipe[0]);
            errPipe[0] = -1;
        }
    }
    // The program has exited (or was killed): what it wrote is all in the
    // pipes by now.
    if (outPipe[0] >= 0) {
        drain(outPipe[0], result.out);
        close(outPipe[0]);
    }
    if (errPipe[0] >= 0) {
        drain(errPipe[0], result.err);
        close(errPipe[0]);
    }
    if (inPipe[1] >= 0)
        close(inPipe[1]);
    if (outFile) {
        // The child wrote through the same open file, so the shared position stands where its last
        // write ended and must go back to the start.
        std::rewind(outFile);
        std::array<char, 4096> buf{};
        for (size_t n;
             (n = std::fread(buf.data(), 1, buf.size(), outFile)) > 0;)
            result.out.append(buf.data(), n);
        (void)std::fclose(outFile);
    }
    result.status = exitStatus(wstatus);
    result.peakKiB = peakKiB(usage);
    return result;
}

}  // namespace

Result run(const std::string& input, Input in, Output out,
           const std::vector<std::string>& args)
{
    if (in != Input::File)
        return launch(input, nullptr, in, out, args);
    // Only a regular file needs preparing; the overload for an open file does the flushing and
    // rewinding.
    std::FILE* file = std::tmpfile();
    if (!file ||
        std::fwrite(input.data(), 1, input.size(), file) != input.size())
        throw std::runtime_error("cannot write the input file");
    Result result = run(file, out, args);
    (void)std::fclose(file);
    return result;
}

Result run(std::FILE* input, Output out, const std::vector<std::string>& args)
{
    // The program reads through the descriptor and cannot see what still sits in this process's
    // stdio buffer. The rewind then matters because the child inherits the file position.
    if (std::fflush(input) != 0)
        throw std::runtime_error("cannot write the input file");
    std::rewind(input);
    return launch("", input, Input::File, out, args);
}

Result runIntoLimitedFile(const std::string& input, std::size_t limit)
{
    std::FILE* file = std::tmpfile();
    if (!file ||
        std::fwrite(input.data(), 1, input.size(), file) != input.size() ||
        std::fflush(file) != 0)
        throw std::runtime_error("cannot write the input file");
    std::rewind(file);
    Result result = launch("", file, Input::File, Output::Capture, {}, limit);
    (void)std::fclose(file);
    return result;
}

bool canLimitFileSize()
{
#ifdef RLIMIT_FSIZE
    return true;
#else
    return false;
#endif
}

bool Session::canSlowReads()
{
    return std::strlen(KUU_STRACE) != 0 && runner().empty();
}

Session::Session(Over over) : Session(over, "") {}

Session::Session(Over over, PipeSignal signal) : Session(over, "", signal) {}

Session::Session(Over over, const std::string& typedAhead, PipeSignal signal)
    : over_(over)
{
    Pipe errPipe = makePipe();
    // `signal` has a say only over pipes; at a terminal the program gets the default SIGPIPE.
    if (terminal()) {
        // The terminal is set up, and what is typed ahead has reached its
        // queue, before the program exists.  Polling the terminal's own
        // side waits until the typed bytes have been taken in.
        int side = -1;
        if (openpty(&out_, &side, nullptr, nullptr, nullptr) != 0)
            throw std::runtime_error("openpty");
        termios t{};
        if (tcgetattr(side, &t) != 0)
            throw std::runtime_error("tcgetattr");
        if (over != Over::EchoingTerminal)
            t.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // Fixed here so that the byte handOver sends is the one this terminal treats as its
        // end-of-file key.
        t.c_cc[VEOF] = endOfFileKey;
        if (tcsetattr(side, TCSANOW, &t) != 0)
            throw std::runtime_error("tcsetattr");
        // One descriptor serves both ways, which is why the destructor compares the two before
        // closing.
        in_ = out_;
        if (!typedAhead.empty()) {
            send(typedAhead);
            pollfd queued = {side, POLLIN, 0};
            // In its line mode a terminal reports input only once a line is complete, so text with
            // neither a newline nor the end-of-file key runs this wait to its limit.
            poll(&queued, 1,
                 static_cast<int>(scaled(std::chrono::seconds(5)).count()));
        }
        pid_ = forked();
        if (pid_ == 0) {
            // The terminal becomes the controlling one of a new session.
            if (setsid() < 0 || ioctl(side, TIOCSCTTY, 0) != 0)
                childFailed("setsid");
            placeStreams(side, side, errPipe[1], {errPipe});
            if (side > 2)
                close(side);
            // Were the program to keep the test's side open, the terminal would not hang up when
            // the test closes it.
            close(out_);
            std::vector<std::string> slowed;
            if (over == Over::SlowTerminal) {
                // strace counts the delay in microseconds: 200 ms at a scale of 1 becomes 200000.
                // It falls on the way out of the read, when the bytes have already left the queue,
                // and discardTypedAhead needs that gap. The trace goes to /dev/null to keep
                // standard error empty for the checks.
                auto delay =
                    std::chrono::microseconds(scaled(slowRead)).count();
                slowed = {KUU_STRACE,
                          "-e",
                          "quiet=attach,exit,path-resolution",
                          "-o",
                          "/dev/null",
                          "-P",
                          "/dev/stdin",
                          "-e",
                          "inject=read:delay_exit=" + std::to_string(delay)};
            }
            execProgram({}, slowed);
        }
        close(side);
    } else {
        Pipe inPipe = makePipe();
        Pipe outPipe = makePipe();
        pid_ = forked();
        if (pid_ == 0) {
            placeStreams(inPipe[0], outPipe[1], errPipe[1],
                         {inPipe, outPipe, errPipe});
            execProgram({}, {}, signal == PipeSignal::Default);
        }
        close(inPipe[0]);
        close(outPipe[1]);
        in_ = inPipe[1];
        out_ = outPipe[0];
    }
    close(errPipe[1]);
    err_ = errPipe[0];
    // Over pipes in_ stays blocking, so send waits for room. At a terminal it is this same
    // descriptor, and from here on a send that finds no room fails the test instead.
    setNonBlocking(out_);
    setNonBlocking(err_);
}

Session::~Session()
{
    // running() reaps a program that has already ended. One that has not is killed and waited for,
    // so no session leaves a process behind.
    if (running()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (in_ >= 0 && in_ != out_)
        close(in_);
    if (out_ >= 0)
        close(out_);
    if (err_ >= 0)
        close(err_);
}

void Session::send(const std::string& bytes) const
{
    size_t done = 0;
    // write may take only part of the bytes, so it goes on from where the last one stopped.
    while (done < bytes.size()) {
        ssize_t n = write(in_, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            ADD_FAILURE() << "could not write to the program";
            return;
        }
        done += static_cast<size_t>(n);
    }
}

bool Session::readSome(Clock::time_point until)
{
    // After stopReading out_ is -1, and poll passes over a negative descriptor.
    std::array<pollfd, 2> fds = {{{out_, POLLIN, 0}, {err_, POLLIN, 0}}};
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - Clock::now());
    if (left.count() <= 0)
        return false;
    poll(fds.data(), fds.size(), static_cast<int>(left.count()));
    size_t before = seen_.size();
    bool open = drain(out_, seen_);
    drain(err_, errSeen_);
    // False means the time is up, or the output has closed and brought nothing new. Last bytes
    // that come together with the close still give true, so that the caller compares them.
    // Standard error does not count here.
    return open || seen_.size() > before;
}

void Session::expect(const std::string& text, std::chrono::milliseconds limit)
{
    // The wait goes on only while what has come is a beginning of `text`: for "Kuu", "Ku" waits
    // for more and "Ka" ends it at once. An empty `text` matches without waiting.
    limit = scaled(limit);
    const auto until = Clock::now() + limit;
    // Stop waiting as soon as the output can no longer match.
    while (seen_.size() < text.size() &&
           seen_.compare(0, text.size(), text, 0, seen_.size()) == 0)
        if (!readSome(until))
            break;
    EXPECT_EQ(seen_.substr(0, text.size()), text)
        << "the output that came within " << limit.count() << " ms";
    // Only the matched length is taken; what came beyond it stays for the next step.
    seen_.erase(0, std::min(seen_.size(), text.size()));
    EXPECT_EQ(errSeen_, "");
}

void Session::expectError(const std::string& text,
                          std::chrono::milliseconds limit)
{
    limit = scaled(limit);
    const auto until = Clock::now() + limit;
    // Unlike expect, a false from readSome does not end this wait before the time is up, as it may
    // only mean that standard output has closed while an error text is still to come.
    while (errSeen_.size() < text.size() &&
           errSeen_.compare(0, text.size(), text, 0, errSeen_.size()) == 0)
        if (!readSome(until) && Clock::now() >= until)
            break;
    EXPECT_EQ(errSeen_.substr(0, text.size()), text)
        << "the standard error that came within " << limit.count() << " ms";
    errSeen_.erase(0, std::min(errSeen_.size(), text.size()));
}

std::size_t Session::discardTypedAhead(std::size_t typed) const
{
    // The terminal's own side, opened anew: the test holds none open, so
    // that the program's exit closes the terminal.
    int side = open(ptsname(out_), O_RDWR | O_NOCTTY);
    if (side < 0) {
        ADD_FAILURE() << "cannot open the terminal";
        return 0;
    }
    // A read of the program takes a line and then sleeps before it
    // returns; the discard follows within a millisecond of the taking.
    const auto until = Clock::now() + scaled(std::chrono::seconds(30));
    // Counts on all `typed` bytes being in the queue at the call, as the constructor's wait for
    // typed-ahead lines arranges. With two lines of 6 bytes typed, the queue drops from 12 to 6
    // when the program takes the first, and the result is 12 - 6 = 6.
    int queued = static_cast<int>(typed);
    while (Clock::now() < until && ioctl(side, FIONREAD, &queued) == 0 &&
           queued == static_cast<int>(typed))
        poll(nullptr, 0, 1);
    if (queued == static_cast<int>(typed))
        ADD_FAILURE() << "the program read nothing in time";
    if (tcflush(side, TCIFLUSH) != 0)
        ADD_FAILURE() << "tcflush";
    close(side);
    return typed - static_cast<std::size_t>(queued);
}

void Session::stopReading()
{
    if (terminal()) {
        ADD_FAILURE() << "a terminal's output cannot be closed alone";
        return;
    }
    close(out_);
    out_ = -1;
}

void Session::handOver() const
{
    // After part of a line the key hands over that part; at the start of a line it makes the
    // program's read return nothing, which is the end of input.
    if (terminal())
        send(std::string(1, endOfFileKey));
}

int Session::finish(const std::string& rest)
{
    // At a terminal the input must stand at the start of a line for the key to end it, so a line
    // left open needs handOver first.
    if (terminal()) {
        handOver();
    } else {
        close(in_);
        in_ = -1;
    }
    return ends(rest);
}

int Session::ends(const std::string& rest)
{
    expect(rest);

    const auto until = Clock::now() + scaled(std::chrono::seconds(5));
    // Keeps reading while it waits, so the program cannot hang on a full pipe and further output
    // is caught for the check below. On a timeout pid_ is kept, and the destructor kills the
    // program.
    while (running()) {
        if (Clock::now() > until) {
            ADD_FAILURE() << "the program did not exit in time";
            return -1;
        }
        readSome(Clock::now() + std::chrono::milliseconds(20));
    }
    // The process has been reaped and its number may go to another, so nothing may signal or wait
    // for it again.
    pid_ = -1;
    drain(out_, seen_);
    drain(err_, errSeen_);
    EXPECT_EQ(seen_, "") << "output after the end";
    EXPECT_EQ(errSeen_, "");
    return exitStatus(wstatus_);
}

bool Session::exitsWithin(std::chrono::milliseconds limit)
{
    const auto until = Clock::now() + scaled(limit);
    while (running()) {
        if (Clock::now() > until)
            return false;
        // What comes meanwhile is kept in seen_ and errSeen_, and the exit status in wstatus_, so
        // ends can still follow and check them.
        readSome(Clock::now() + std::chrono::milliseconds(20));
    }
    return true;
}

bool Session::running()
{
    // A child can be reaped only once, so exited_ remembers it: a second waitpid would fail, and
    // the program would seem to be running still.
    if (!exited_ && pid_ > 0 && waitpid(pid_, &wstatus_, WNOHANG) == pid_)
        exited_ = true;
    return pid_ > 0 && !exited_;
}

}  // namespace harness
