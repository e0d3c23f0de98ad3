/*
 * Prints what an effect says about itself to a stream the caller has opened, asking the effect
 * anew on each call, so an overlong text answer here also raises the instance's overflow count.
 */
#include "plugin_report.h"

namespace Korventon {

void printIdentity(PluginInstance& effect, std::FILE* out)
{
    // Counts and flags are read straight from the record without a dispatch; the flags are bits,
    // hence the hexadecimal.
    const AEffect& record = effect.record();
    std::fprintf(out, "name: %s\n", effect.effectName().c_str());
    std::fprintf(out, "vendor: %s\n", effect.vendorString().c_str());
    std::fprintf(out, "product: %s\n", effect.productString().c_str());
    std::fprintf(out, "version: %d\n", effect.vendorVersion());
    std::fprintf(out, "unique id: %s\n", effect.uniqueIdText().c_str());
    std::fprintf(out, "programs: %d, parameters: %d, inputs: %d, outputs: %d, flags: 0x%x\n",
                 record.numPrograms, record.numParams, record.numInputs, record.numOutputs,
                 static_cast<unsigned>(record.flags));
}

void printParameters(PluginInstance& effect, std::FILE* out)
{
    for (VstInt32 i = 0; i < effect.record().numParams; ++i) {
        // Fetched once because it is used twice: an empty label also drops the space in front of
        // it.
        const std::string label = effect.parameterLabel(i);
        std::fprintf(out, "%3d %-8s %-8s%s%s  (%.4f)\n", i, effect.parameterName(i).c_str(),
                     effect.parameterDisplay(i).c_str(), label.empty() ? "" : " ", label.c_str(),
                     static_cast<double>(effect.parameter(i)));
    }
}

}  // namespace Korventon
