// The SDK library links and its parameter container behaves as the SDK documents.
#include "public.sdk/source/vst/vstparameters.h"

#include <gtest/gtest.h>

using namespace Steinberg;
using namespace Steinberg::Vst;

TEST(Sdk, ParameterContainerStoresAndClampsNormalizedValues)
{
    ParameterContainer params;
    params.addParameter(STR16("Gain"), STR16("dB"), 0, 0.5, ParameterInfo::kCanAutomate, 7);
    Parameter* p = params.getParameter(7);
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->getNormalized(), 0.5);
    p->setNormalized(2.0);
    EXPECT_DOUBLE_EQ(p->getNormalized(), 1.0);
}
