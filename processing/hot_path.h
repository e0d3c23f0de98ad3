#pragma once

// The engine's per-sample functions are built twice, for the x86-64 baseline
// and for processors with AVX2 and FMA, and the loader picks the one the
// machine can run. Both round every operation alike (no fused multiply-adds),
// so their results are the same.
// Sanitizer runtimes start after the loader resolves the clones, so the
// sanitized builds keep one version.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) &&                             \
    !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define KVT_HOT_PATH __attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")))
#else
#define KVT_HOT_PATH
#endif

// Helpers of the per-sample functions must be inlined into each build of
// them; the compiler would otherwise call the baseline version.
#define KVT_INLINE __attribute__((always_inline)) inline

namespace Korventon {

// Whether the build of the per-sample functions that this machine runs fuses
// a multiplication and an addition into one rounding. The engine is built so
// that none does, whatever the processor: its output would depend on it.
bool engine_fuses_multiply_adds();

}  // namespace Korventon
