// What a validator does to a plug-in: every host rate, block sizes from 0
// to 8192 in random order, NaN, infinite and denormal input, and automation
// from a second thread while blocks run. No crash, no sanitizer report, and
// finite output for finite input.
#include "recording_host.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <thread>

using namespace Korventon;

TEST(Torture, AnyRateAnyBlockSizeAnyInput)
{
    // A fixed seed makes the engine give the same sequence on each run, so a failure can be
    // repeated.
    std::mt19937 random(1234);
    const double rates[] = {22050,  32000,  44100,  48000,  88200, 96000,
                            176400, 192000, 352800, 384000, 768000};
    for (double rate : rates) {
        Plugin p(rate);
        std::vector<float> l(8192), r(8192);
        for (int round = 0; round < 12; ++round) {
            // The remainder lies in 0 to 8192, so the largest block just fills the buffers.
            const int frames = int(random() % 8193);
            // True for rounds 2, 5, 8 and 11, so two clean rounds lie between the nasty ones and
            // their output is checked.
            const bool nasty = round % 3 == 2;
            for (int i = 0; i < frames; ++i) {
                // The block runs in place and leaves output in both buffers, so the input has to
                // be written anew for each round.
                l[i] = float(0.5 * std::sin(0.01 * i));
                r[i] = (i % 97 == 0) ? 1e-39f : l[i];  // denormals
            }
            if (nasty && frames > 3) {
                l[0] = std::numeric_limits<float>::quiet_NaN();
                l[1] = std::numeric_limits<float>::infinity();
                r[2] = -std::numeric_limits<float>::infinity();
            }
            float* io[2] = {l.data(), r.data()};
            p.effect->setParameter(int(random() % 44), float(random() % 1001) / 1000.0f);
            p.effect->processReplacing(io, io, frames);
            std::vector<float> out(l.begin(), l.begin() + frames);
            if (!nasty) {
                ASSERT_TRUE(allFinite(out)) << rate << " frames " << frames;
            }
        }
        // After non-finite input the plug-in recovers at once.
        std::vector<float> a(512, 0.25f), b(512, 0.25f);
        // Round 11 was a nasty one, so unless it had fewer than four frames this block comes
        // straight after non-finite input.
        float* io[2] = {a.data(), b.data()};
        p.effect->processReplacing(io, io, 512);
        ASSERT_TRUE(allFinite(a)) << rate;
    }
}

TEST(Torture, AutomationFromASecondThreadWhileBlocksRun)
{
    Plugin p(44100.0);
    std::atomic<bool> running{true};
    std::thread automation([&] {
        std::mt19937 random(99);
        // Relaxed order is enough, as the flag guards no other data; join does the final
        // synchronizing.
        while (running.load(std::memory_order_relaxed))
            p.effect->setParameter(int(random() % 44), float(random() % 1001) / 1000.0f);
    });
    std::vector<float> l(256), r(256);
    // The result is collected in a flag because a failing ASSERT would return here with the thread
    // still joinable, and destroying such a std::thread ends the program.
    bool finite = true;
    for (int block = 0; block < 800 && finite; ++block) {
        // The phase counts on over the blocks: block 1 starts at sample 256, right after 255, so
        // the sine has no jump at the seams.
        for (int i = 0; i < 256; ++i) l[i] = r[i] = float(0.3 * std::sin(0.02 * (block * 256 + i)));
        float* io[2] = {l.data(), r.data()};
        p.effect->processReplacing(io, io, 256);
        finite = allFinite(l) && allFinite(r);
    }
    running = false;
    automation.join();
    EXPECT_TRUE(finite);
}

TEST(Torture, AThousandChunkRoundTrips)
{
    Plugin p(44100.0);
    std::mt19937 random(7);
    std::vector<uint8_t> previous;
    for (int round = 0; round < 1000; ++round) {
        p.effect->setParameter(int(random() % 44), float(random() % 1001) / 1000.0f);
        // Every tenth round also processes audio, so the state saved there is one that blocks have
        // moved on.
        if (round % 10 == 0) p.block(64);
        void* data = nullptr;
        const VstInt32 size = p.effect->getChunk(&data, false);
        ASSERT_EQ(size, 58193);
        std::vector<uint8_t> bytes(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        ASSERT_EQ(p.effect->setChunk(bytes.data(), size, false), 0) << round;
        void* again = nullptr;
        p.effect->getChunk(&again, false);
        ASSERT_EQ(0, std::memcmp(again, bytes.data(), bytes.size())) << round;
    }
}
