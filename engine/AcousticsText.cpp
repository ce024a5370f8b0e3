#include "engine/AcousticsText.h"

namespace orx::engine {

using model::formatTemplate;

std::string soundPowerLines(const SoundPower& soundPower, const model::NumberFormat& format) {
    const Spectrum& Lw = soundPower.Lw;
    return format.localize(formatTemplate(
               "\nLW63 = %1.0f dB   LW125 = %1.0f dB   LW250 = %1.0f dB   LW500 = %1.0f dB   "
               "LW1000 = %1.0f dB",
               Lw[0], Lw[1], Lw[2], Lw[3], Lw[4])) +
           format.localize(formatTemplate(
               "\nLW2000 = %1.0f dB   LW4000 = %1.0f dB   LW8000 = %1.0f dB   LWA = %1.1f dB(A)   "
               "NR = %d",
               Lw[5], Lw[6], Lw[7], soundPower.LWA, soundPower.NR));
}

std::string soundPressureHeading(double occupiedZoneHeight, const model::NumberFormat& format) {
    return format.localize(
        formatTemplate("\nSound pressure level in space at %1.1f m :", occupiedZoneHeight));
}

std::string soundPressureLines(const SoundPressure& soundPressure,
                               const model::NumberFormat& format) {
    const Spectrum& Lp = soundPressure.Lp;
    return format.localize(formatTemplate(
               "\nLp63 = %1.0f dB   Lp125 = %1.0f dB   Lp250 = %1.0f dB   Lp500 = %1.0f dB   "
               "Lp1000 = %1.0f dB",
               Lp[0], Lp[1], Lp[2], Lp[3], Lp[4])) +
           format.localize(formatTemplate(
               "\nLp2000 = %1.0f dB   Lp4000 = %1.0f dB   Lp8000 = %1.0f dB   LpA = %1.1f dB(A)   "
               "NR = %d",
               Lp[5], Lp[6], Lp[7], soundPressure.LpA, soundPressure.NR));
}

std::string soundIncrementLine(double soundIncrement, const model::NumberFormat& format) {
    if (!(soundIncrement > 0.0)) {
        return {};
    }
    return format.localize(formatTemplate(
        "\nSound increment from fans and duct components : inc = %1.1f dB", soundIncrement));
}

std::string reverberationTimeLine(double reverberationTime, const model::NumberFormat& format) {
    if (!(reverberationTime > 0.0)) {
        return {};
    }
    return format.localize(
        formatTemplate("\nRoom reverberation time : rt = %1.1f s", reverberationTime));
}

} // namespace orx::engine
