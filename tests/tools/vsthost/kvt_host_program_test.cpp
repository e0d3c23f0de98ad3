// kvt-host as a user runs it: on a short generated WAV with parameters,
// tempo, a control change, a chunk written out and read back in.
#include "byte_file.h"
#include "wav_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// POSIX leaves it to the program to declare this; posix_spawn gets it so that the child runs in
// the test's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// A status of -1 stands for a program that did not start or did not exit by itself, which no exit
// code of 0 to 255 can be mistaken for.
struct RunResult {
    int status = -1;
    std::string out, err;
};

std::string readText(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs kvt-host with these arguments, no shell in between.
RunResult runHost(const fs::path& dir, std::vector<std::string> args)
{
    args.insert(args.begin(), KVT_HOST_PROGRAM);
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change from here until the program is
    // started. The closing null is how the child finds the end of the list.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output goes to files, not pipes: the parent reads nothing while it waits, and a child that
    // filled a pipe would stop there.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    RunResult result;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        // A hang guard only: a program still running after a minute is stopped, and fails.
        int status = 0;
        pid_t ended = 0;
        // With WNOHANG waitpid returns 0 while the child runs, so the loop makes up to 60000
        // checks about 1 ms apart. It stops early when the child has ended or waitpid fails.
        for (int i = 0; i < 60000 && (ended = waitpid(pid, &status, WNOHANG)) == 0; ++i)
            usleep(1000);
        if (ended == 0) {
            kill(pid, SIGKILL);
            // This wait blocks, and collects the killed child so that no zombie stays behind. The
            // status then tells of a signal, which gives -1 below.
            waitpid(pid, &status, 0);
        }
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // Read after the child has ended, when its output is complete.
    result.out = readText(out);
    result.err = readText(err);
    return result;
}

class KvtHostProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Each test works in a folder of its own name, so tests do not touch each other's files.
        // It is emptied before the test and not after, so the files of a failed run can still be
        // looked at.
        dir = fs::path(TEST_WORK_DIR) / "kvt_host_program" / test->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeInput("in.wav", 1000);
    }

    void writeInput(const char* name, size_t frames)
    {
        Korventon::AudioData input;
        input.sampleRate = 22050;
        // Each channel has one constant level, and the two differ in size and sign, so expected
        // samples are plain products and swapped channels would show.
        input.channels = {std::vector<double>(frames, 0.5), std::vector<double>(frames, -0.25)};
        std::string error;
        ASSERT_TRUE(Korventon::writeWavFile((dir / name).string(), input, error)) << error;
    }

    fs::path dir;
};

TEST_F(KvtHostProgram, RendersAndKeepsItsChunk)
{
    const RunResult run =
        runHost(dir, {GAINPAN_PLUGIN, "--set", "0=0.75", "--set", "1=0.25", "--tempo", "140",
                      "--cc", "500:1:7:127", "--block", "100", "--in", (dir / "in.wav").string(),
                      "--out", (dir / "out.wav").string(), "--chunk-out",
                      (dir / "chunk.bin").string(), "--info", "--double"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("name: KVT Gain Pan"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("unique id: KTgp"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  1 Panoram  -50"), std::string::npos) << run.out;
    // A render this short, 1000 frames, prints no progress, so stderr has to stay empty.
    EXPECT_EQ(run.err, "");

    Korventon::AudioData output;
    std::string error;
    ASSERT_TRUE(Korventon::readSoundFile((dir / "out.wav").string(), output, error)) << error;
    EXPECT_EQ(output.sampleRate, 22050);
    ASSERT_EQ(output.channels.size(), 2u);
    ASSERT_EQ(output.frames(), 1000);
    // Gain 1.5 and pan -50 (left full, right half) until controller 7 sets gain 2.
    EXPECT_DOUBLE_EQ(output.channels[0][0], 0.75);
    // Right is -0.25 * 1.5 * 0.5 = -0.1875, with the pan halving it; left is 0.5 * 1.5 = 0.75.
    EXPECT_DOUBLE_EQ(output.channels[1][0], -0.1875);
    // The last frame comes after the control change at frame 500, so left is 0.5 * 2 = 1.0.
    EXPECT_DOUBLE_EQ(output.channels[0][999], 1.0);

    std::vector<unsigned char> chunk;
    ASSERT_TRUE(Korventon::readByteFile((dir / "chunk.bin").string(), chunk, error));
    EXPECT_EQ(chunk.size(), 12u);

    // The second run sets no parameter, so a gain of 2.00 can only come from the chunk. It also
    // shows that the chunk was taken after the render, since --set had asked for 1.50.
    const RunResult again =
        runHost(dir, {GAINPAN_PLUGIN, "--chunk-in", (dir / "chunk.bin").string(), "--info"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find("  0 Gain     2.00     x"), std::string::npos) << again.out;
}

TEST_F(KvtHostProgram, ShowsProgressOnLongRendersOnly)
{
    // Eleven seconds at 22050 Hz make 242550 frames. In blocks of 4096 that is 59 full blocks and
    // a last one of 886 frames, so the progress must reach 100% on a partial block too.
    writeInput("long.wav", 11 * 22050);
    const RunResult run = runHost(dir, {GAINPAN_PLUGIN, "--in", (dir / "long.wav").string(),
                                        "--out", (dir / "out.wav").string(), "--block", "4096"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("rendering  50%"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("rendering 100%\n"), std::string::npos) << run.err;
    // Progress belongs on stderr; stdout stays free for what was asked for.
    EXPECT_EQ(run.out, "");
}

TEST_F(KvtHostProgram, LoadsOnlyRegularFilesAndNeverWaitsOnAFifo)
{
    // Opening a FIFO for reading normally waits for a writer, and none comes here. A host that
    // waited would be stopped by the guard in runHost and give -1 instead of 1.
    const fs::path fifo = dir / "preset.kvt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        fs::path file;
        const char* error;
    } loads[] = {
        {fifo, "cannot read "},
        {dir, "cannot read "},
        // Read, then found to be no KVT Lumivar file for this effect.
        {dir / "in.wav", "is not a KVT Lumivar chunk"},
    };
    for (const auto& load : loads) {
        const RunResult run = runHost(dir, {GAINPAN_PLUGIN, "--load", load.file.string()});
        EXPECT_EQ(run.status, 1) << load.file << " " << run.err;
        EXPECT_NE(run.err.find(load.error), std::string::npos) << run.err;
    }
}

TEST_F(KvtHostProgram, RefusesWhatItCannotDo)
{
    // Status 2 is for a command line that cannot be parsed, 1 for a failure met while carrying it
    // out, such as a parameter index the effect lacks or a WAV file offered as a chunk.
    const struct {
        std::vector<std::string> args;
        int status;
    } runs[] = {
        {{"--wobble"}, 2},
        {{"/nonexistent/effect.so"}, 1},
        {{GAINPAN_PLUGIN, "--set", "9=0.5"}, 1},
        {{GAINPAN_PLUGIN, "--chunk-in", (dir / "missing.bin").string()}, 1},
        {{GAINPAN_PLUGIN, "--chunk-in", (dir / "in.wav").string()}, 1},
        {{GAINPAN_PLUGIN, "--in", (dir / "missing.wav").string(), "--out",
          (dir / "o.wav").string()},
         1},
    };
    for (const auto& r : runs) {
        const RunResult run = runHost(dir, r.args);
        EXPECT_EQ(run.status, r.status) << r.args[0] << " " << run.err;
        // Each refusal has to name the program on stderr, whatever else the message says.
        EXPECT_NE(run.err.find("kvt-host: "), std::string::npos) << run.err;
    }
}

}  // namespace
