#pragma once
// Spare: the engine does not use it; the shipped plug-in does not link it.

#include <cstdint>

namespace Korventon {

// A second-order filter whose setting changes glide: each new design is
// factored into two zeros, two poles and a gain, and the filter moves its
// current zeros, poles and gain in a straight line to the new ones over
// 50 ms, rebuilding its coefficients from them on every sample, so that
// sweeps stay stable and free of clicks. An optional soft saturation acts on
// the output.
class Filter
{
public:
    // Types as the engine's biquad designer numbers them; 0 and any other
    // value pass the signal unchanged.
    enum Type {
        kOff = 0,
        kHighPass = 1,
        kHighPass1 = 2,
        kLowShelf = 3,
        kPeak = 4,
        kBandPass = 5,
        kNotch = 6,
        kHighShelf = 7,
        kLowPass = 8,
        kLowPass1 = 9,
        kAllPass = 10,
    };

    // The glided values, in this order.
    enum GlideIndex {
        kZero1Re,
        kZero1Im,
        kZero2Re,
        kZero2Im,
        kPole1Re,
        kPole1Im,
        kPole2Re,
        kPole2Im,
        kGain,
        kGlideValues
    };

    struct Coefs {
        double a0, a1, a2, b0, b1, b2;
    };

    Filter(double sampleRate, int type, double freq, double Q, double gain);

    void setSampleRate(double rate);
    void setType(int type);
    void setGain(double dB);
    void setFreq(double freq);
    void setFreqQ(double freq, double Q);
    void setQ(double Q);
    void setFreqQGainTypeStatus(double freq, double Q, double gain, int type, int enabled);
    void setStatus(int enabled);
    void suspend(bool immediateOn);
    void makeCoeffsDest();
    void makeCurrDest();
    void setSaturation(double s);
    void setCharacter(double c);
    void reset();

    // Magnitude of the destination design at the angular frequency w
    // (radians per sample).
    double calcA(double w) const;

    double processSample(double x);
    double processSampleNoSat(double x);
    void processFrame(double* buffer, int n);
    // The destination design without any glide.
    double processIIStatic(double x);
    double processIIStaticSaturated(double x);

    // Setting.
    double sampleRate;
    int32_t type;
    double freq;
    double Q;
    double gain;  // dB
    int32_t enabled;

    Coefs dest;     // a0 before normalisation, the others divided by it
    Coefs working;  // a0 always 1

    // History.
    double x, x1, x2, y, y1, y2;

    double current[kGlideValues];
    double destination[kGlideValues];
    double increment[kGlideValues];
    uint64_t glideCount;   // samples left
    uint64_t glideLength;  // 50 ms

    double saturation;  // -1 after construction
    double clipDrive;
    double clipAmount;
    int32_t clipOn;
    double character;  // -0.25..0.25

    uint8_t immediate;  // a new design takes effect at once

private:
    void design();
    void factor();
    void updateGlideLength();
    void startFromRest();
    double filterStep(double in);
    double clip(double v) const;
    void shift(double in, double out);
};

}  // namespace Korventon
