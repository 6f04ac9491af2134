// zq410-radiosim: a simulated ZQ-410 behind a pseudo-terminal. Prints the device path on the
// first line of standard output and answers the programming protocol until it is stopped. A row
// of radios stands behind the same terminal: each line on standard input connects the next one.

#include "RadioSim.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <memory>
#include <string>
#include <termios.h>
#include <vector>
#include <unistd.h>

namespace {

// Set only by the signal handler and checked once per pass of the main loop; the handlers are
// installed without SA_RESTART, so a signal also cuts short a waiting ppoll and the loop sees the
// flag at once.
volatile std::sig_atomic_t stopRequested = 0;

void onSignal(int)
{
    stopRequested = 1;
}

// Uses the monotonic clock so that wall-clock changes cannot move due times. The result is in
// microseconds, the unit RadioSim takes for every time it is given.
int64_t nowMicro()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

void usage(FILE *to)
{
    std::fputs("usage: zq410-radiosim [options]\n"
               "  --image FILE        1 KiB memory image, loaded when it exists and saved after every\n"
               "                      session and at exit (default: an unprogrammed radio, not kept)\n"
               "  --code CODE         model code the radio reports (5917 UHF, 5918 VHF, or any other)\n"
               "  --line-timing       take the byte times of 9600 baud 8N2 in both directions\n"
               "  --echo              send a stray byte before the wake-up's acknowledge\n"
               "  --split N           send answers in pieces of N bytes, 3 ms apart\n"
               "  --silent-after N    answer no command after the first N\n"
               "  --silent-at N       leave the N-th command unanswered, then answer again\n"
               "  --bad-ack N         answer the N-th acknowledge exchange with 0x15\n"
               "  --corrupt-write ADDRESS[:XOR]\n"
               "                      store the byte written to ADDRESS XORed with XOR (default 0x01);\n"
               "                      both decimal, or hexadecimal with 0x\n"
               "  --log FILE          write every command frame received, in hex, one per line\n"
               "  --then RADIO        another radio of a row, connected by a line on standard input\n"
               "                      (repeatable); RADIO is empty or KEY=VALUE pairs joined by commas:\n"
               "                      image=FILE, code=CODE, silent-after=N, silent-at=N, bad-ack=N,\n"
               "                      corrupt-write=ADDRESS[:XOR], as the options above; what a radio\n"
               "                      of the row is not given is that of an unprogrammed radio of the\n"
               "                      first radio's model\n"
               "  --row N             a row of N radios: those not described by --then are unprogrammed\n"
               "                      radios of the first radio's model\n"
               "With a row, every line read from standard input disconnects the radio (saving its image)\n"
               "and connects the next one, then prints \"radio N\" on standard output.\n",
               to);
}

// Decimal only. Trailing text and negatives are refused, so "12x" and "-1" both fail, while "12"
// gives 12.
bool numberArg(const char *text, long &value)
{
    char *end = nullptr;
    errno = 0;
    value = std::strtol(text, &end, 10);
    return errno == 0 && end && *end == '\0' && value >= 0;
}

// ADDRESS or ADDRESS:XOR, each decimal or 0x hexadecimal; the XOR must change the byte.
bool corruptionArg(const char *text, RadioSim::Options &options)
{
    // Base 0 reads "0x3F" as hexadecimal and also reads a leading 0 as octal. For example,
    // "0x3F:0x80" yields address 63 and mask 128, and a bare "100" yields address 100 with mask 1.
    char *end = nullptr;
    errno = 0;
    const long address = std::strtol(text, &end, 0);
    if (errno != 0 || end == text || address < 0 || address >= RadioSim::MemorySize)
        return false;
    long mask = 0x01;
    if (*end == ':') {
        const char *x = end + 1;
        mask = std::strtol(x, &end, 0);
        // A mask of 0 would leave the byte unchanged and one above 0xFF would not fit, so only 1
        // to 255 passes.
        if (errno != 0 || end == x || mask < 1 || mask > 0xFF)
            return false;
    }
    if (*end != '\0')
        return false;
    options.corruptAddress = int(address);
    options.corruptXor = uint8_t(mask);
    return true;
}

// One radio of the row: what it reports and does, and the image it keeps.
struct RowRadio
{
    RadioSim::Options options;
    std::string imagePath;
};

// RADIO of --then: empty, or KEY=VALUE pairs joined by commas.
bool rowRadioArg(const std::string &text, RowRadio &radio)
{
    // Walks the comma-separated pairs. "image=a.bin,bad-ack=2" sets the image path and badAck 2.
    // Empty text skips the loop and keeps every default. A trailing comma ends the loop cleanly,
    // but an empty pair such as the one in "a,,b" has no '=' and fails.
    size_t from = 0;
    while (from < text.size()) {
        size_t comma = text.find(',', from);
        if (comma == std::string::npos)
            comma = text.size();
        const std::string pair = text.substr(from, comma - from);
        from = comma + 1;
        const size_t equals = pair.find('=');
        if (equals == std::string::npos)
            return false;
        const std::string key = pair.substr(0, equals);
        const std::string value = pair.substr(equals + 1);
        long n = 0;
        // An unknown key, or a known key whose value is rejected (e.g. "code=" or "bad-ack=0"),
        // drops through to the last branch. That branch fails unless the key is corrupt-write and
        // its value parses.
        if (key == "image" && !value.empty())
            radio.imagePath = value;
        else if (key == "code" && !value.empty())
            radio.options.modelCode = value;
        else if (key == "silent-after" && numberArg(value.c_str(), n))
            radio.options.silentAfter = n;
        else if (key == "silent-at" && numberArg(value.c_str(), n) && n > 0)
            radio.options.silentAt = n;
        else if (key == "bad-ack" && numberArg(value.c_str(), n) && n > 0)
            radio.options.badAck = n;
        else if (key != "corrupt-write" || !corruptionArg(value.c_str(), radio.options))
            return false;
    }
    return true;
}

// Connects a radio of the row: its image when it has one that exists, else unprogrammed.
std::unique_ptr<RadioSim> connectRadio(const RowRadio &radio)
{
    // A configured image that does not exist yet is not an error: the radio starts unprogrammed
    // and saveImage later creates the file. Only an existing file that fails to load gives
    // nullptr.
    auto sim = std::make_unique<RadioSim>(radio.options);
    if (!radio.imagePath.empty() && access(radio.imagePath.c_str(), F_OK) == 0 && !sim->loadImage(radio.imagePath)) {
        std::fprintf(stderr, "zq410-radiosim: %s is not a 1024-byte memory image\n", radio.imagePath.c_str());
        return nullptr;
    }
    return sim;
}

} // namespace

int main(int argc, char **argv)
{
    RowRadio first;
    RadioSim::Options &options = first.options;
    std::string &imagePath = first.imagePath;
    std::vector<std::string> thenRadios;
    long rowLength = 0;
    std::string logPath;
    // Options that take a value consume the next argument before it is checked. An invalid value
    // therefore ends in the unknown-option branch, which names the option and not the value.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Exits with status 2 when an option is the last argument and has no value.
        auto value = [&](const char *name) -> const char * {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "zq410-radiosim: %s needs a value\n", name);
                std::exit(2);
            }
            return argv[++i];
        };
        long n = 0;
        if (a == "--image") {
            imagePath = value("--image");
        } else if (a == "--code") {
            options.modelCode = value("--code");
        } else if (a == "--line-timing") {
            options.lineTiming = true;
        } else if (a == "--echo") {
            options.echo = true;
        } else if (a == "--split" && numberArg(value("--split"), n) && n > 0) {
            options.split = int(n);
        } else if (a == "--silent-after" && numberArg(value("--silent-after"), n)) {
            options.silentAfter = n;
        } else if (a == "--silent-at" && numberArg(value("--silent-at"), n) && n > 0) {
            options.silentAt = n;
        } else if (a == "--bad-ack" && numberArg(value("--bad-ack"), n) && n > 0) {
            options.badAck = n;
        } else if (a == "--corrupt-write") {
            const char *text = value("--corrupt-write");
            if (!corruptionArg(text, options)) {
                std::fprintf(stderr, "zq410-radiosim: invalid --corrupt-write %s\n", text);
                return 2;
            }
        } else if (a == "--log") {
            logPath = value("--log");
        } else if (a == "--then") {
            thenRadios.push_back(value("--then"));
        } else if (a == "--row" && numberArg(value("--row"), n) && n > 0) {
            rowLength = n;
        } else if (a == "--help" || a == "-h") {
            usage(stdout);
            return 0;
        } else {
            std::fprintf(stderr, "zq410-radiosim: unknown or invalid option %s\n", a.c_str());
            usage(stderr);
            return 2;
        }
    }
    // The first radio is copied into the row. The `options` reference still points at `first`,
    // which no longer changes, so later reads of it give the same values as row[0].
    std::vector<RowRadio> row {first};
    // The line is the same for every radio of the row: its timing, echo and pieces.
    for (const std::string &text : thenRadios) {
        // Each --then radio inherits the model code and the three line settings. It does not
        // inherit the first radio's image or fault injections.
        RowRadio next;
        next.options.modelCode = options.modelCode;
        next.options.lineTiming = options.lineTiming;
        next.options.echo = options.echo;
        next.options.split = options.split;
        if (!rowRadioArg(text, next)) {
            std::fprintf(stderr, "zq410-radiosim: invalid --then %s\n", text.c_str());
            return 2;
        }
        row.push_back(next);
    }
    // Pads the row to --row N. The copy takes the first radio's options and then clears every
    // fault. Its image path stays empty, so such a radio is never saved. If --then already gave N
    // or more radios, nothing is added.
    while (long(row.size()) < rowLength) {
        RowRadio next;
        next.options = options;
        next.options.silentAfter = -1;
        next.options.silentAt = 0;
        next.options.badAck = 0;
        next.options.corruptAddress = -1;
        row.push_back(next);
    }

    size_t current = 0;
    std::unique_ptr<RadioSim> radio = connectRadio(row[current]);
    if (!radio)
        return 1;
    FILE *log = nullptr;
    // Mode "w" truncates an existing log at start.
    if (!logPath.empty() && !(log = std::fopen(logPath.c_str(), "w"))) {
        std::fprintf(stderr, "zq410-radiosim: cannot write %s: %s\n", logPath.c_str(), std::strerror(errno));
        return 1;
    }

    // O_NOCTTY keeps the pseudo-terminal from becoming this process's controlling terminal.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        std::fprintf(stderr, "zq410-radiosim: no pseudo-terminal: %s\n", std::strerror(errno));
        return 1;
    }
    const char *slaveName = ptsname(master);
    // Holding the other side open keeps the terminal alive while the program closes and
    // reopens its port; raw mode keeps every byte as it is.
    const int slave = slaveName ? open(slaveName, O_RDWR | O_NOCTTY) : -1;
    if (slave < 0) {
        std::fprintf(stderr, "zq410-radiosim: cannot open the terminal side: %s\n", std::strerror(errno));
        return 1;
    }
    termios raw {};
    tcgetattr(slave, &raw);
    cfmakeraw(&raw);
    // The pseudo-terminal does not pace bytes by this speed; byte times come only from RadioSim
    // when --line-timing is set.
    cfsetispeed(&raw, B9600);
    cfsetospeed(&raw, B9600);
    tcsetattr(slave, TCSANOW, &raw);
    // Non-blocking, so that the drain loop at exit ends when read finds no more data instead of
    // waiting.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);

    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    // With SIGPIPE ignored, a closed standard output makes printf fail instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    // Answers leave on time, not up to the default 50 microseconds late.
    prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);

    // The device path is flushed at once so that a parent reading through a pipe can open the
    // terminal before anything else happens.
    std::printf("%s\n", slaveName);
    std::fflush(stdout);

    // Only a row listens to standard input, so that a lone radio can run in the background.
    bool listening = row.size() > 1;
    // A radio without an image path is never written. A failed save is not reported.
    auto saveImage = [&] {
        if (!row[current].imagePath.empty())
            radio->saveImage(row[current].imagePath);
    };
    // The radio on the cable is taken off and the next one of the row connected.
    auto nextRadio = [&] {
        // The current radio is saved even when no next radio can be connected. At the end of the
        // row, or when the next image fails to load, the current radio stays on the cable.
        saveImage();
        if (current + 1 >= row.size()) {
            std::fprintf(stderr, "zq410-radiosim: the row has no more radios\n");
            return;
        }
        std::unique_ptr<RadioSim> next = connectRadio(row[current + 1]);
        if (!next)
            return;
        ++current;
        radio = std::move(next);
        if (log) {
            // Radios are numbered from 1, so moving from index 0 to index 1 prints "radio 2".
            std::fprintf(log, "radio %zu\n", current + 1);
            std::fflush(log);
        }
        std::printf("radio %zu\n", current + 1);
        std::fflush(stdout);
    };

    uint8_t buffer[512];
    while (!stopRequested) {
        int64_t now = nowMicro();
        // Processes what is due and then drains the answers. takeOutput is called until it returns
        // nothing, so every piece due by `now` is written in this pass.
        radio->advance(now);
        for (std::vector<uint8_t> out = radio->takeOutput(now); !out.empty(); out = radio->takeOutput(now)) {
            ssize_t written = 0;
            while (written < ssize_t(out.size())) {
                // EAGAIN and EINTR are retried in a busy loop until the whole piece is written.
                // Any other error drops the rest of that piece.
                const ssize_t w = write(master, out.data() + written, out.size() - size_t(written));
                if (w < 0 && errno != EAGAIN && errno != EINTR)
                    break;
                if (w > 0)
                    written += w;
            }
        }
        // The log is taken even without a log file, so that the radio's log does not keep growing.
        for (const std::string &line : radio->takeLog())
            if (log) {
                std::fprintf(log, "%s\n", line.c_str());
                std::fflush(log);
            }
        // sessionEnded clears its flag as it reads it, so each end command leads to one save.
        if (radio->sessionEnded())
            saveImage();

        now = nowMicro();
        // A second advance with a fresh time gives the next due time after the writes above took
        // their time. A delta of 3000 microseconds becomes 0 s and 3,000,000 ns. A result of -1
        // leaves `wait` null, so ppoll waits until input or a signal arrives.
        const int64_t again = radio->advance(now);
        timespec timeout {};
        timespec *wait = nullptr;
        const int64_t due = again;
        if (due >= 0) {
            const int64_t delta = std::max<int64_t>(0, due - now);
            timeout.tv_sec = time_t(delta / 1000000);
            timeout.tv_nsec = long(delta % 1000000) * 1000;
            wait = &timeout;
        }
        // ppoll ignores a descriptor of -1, so a lone radio, or a row after its input has closed,
        // never reads standard input.
        pollfd pfd[2] = {{master, POLLIN, 0}, {listening ? STDIN_FILENO : -1, POLLIN, 0}};
        const int ready = ppoll(pfd, 2, wait, nullptr);
        if (ready > 0 && (pfd[0].revents & POLLIN)) {
            // Bytes are stamped with the time they were read, which is the arrival time RadioSim's
            // line timing counts from.
            const ssize_t got = read(master, buffer, sizeof buffer);
            if (got > 0)
                radio->receive(buffer, size_t(got), nowMicro());
        }
        // POLLHUP is included so that end of input is read once as 0 and listening stops. Without
        // that, a closed input would wake ppoll on every pass.
        if (ready > 0 && (pfd[1].revents & (POLLIN | POLLHUP))) {
            const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
            if (got <= 0)
                listening = false;
            // Each newline connects one radio, so "\n\n" in one read moves on by two.
            for (ssize_t i = 0; i < got; ++i)
                if (buffer[i] == '\n')
                    nextRadio();
        }
    }
    // What arrived before the stop still counts: a program may end its session just before.
    for (ssize_t got = read(master, buffer, sizeof buffer); got > 0; got = read(master, buffer, sizeof buffer))
        radio->receive(buffer, size_t(got), nowMicro());
    // One last advance lets commands received during the drain, such as an end command, take
    // effect before their log lines are written and the image is saved.
    radio->advance(nowMicro());
    for (const std::string &line : radio->takeLog())
        if (log)
            std::fprintf(log, "%s\n", line.c_str());
    // Saved unconditionally, whether or not the session was ended.
    saveImage();
    if (log)
        std::fclose(log);
    // The terminal side is held open until the very end, which keeps the device path valid for the
    // whole run.
    close(slave);
    close(master);
    return 0;
}
