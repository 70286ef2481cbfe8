// Which GL drivers are the processor drawing: those the window leaves for its own surface.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/SoftwareGl.h"

// Passes each renderer string of a table to isSoftwareRasteriser and compares the answer with the
// row's flag.
TEST(SoftwareGlTest, KnowsTheSoftwareRasterisersFromTheRealGpus) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    for (const Case& c : {
             // This row and the AMD one both name LLVM 15.0.6, yet only this one is software, so
             // matching on LLVM alone would fail.
             Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
             Case{"softpipe", true},
             Case{"Mesa DRI Intel(R) UHD Graphics 620 (KBL GT2)", false},
             Case{"Software Rasterizer", true},
             Case{"Gallium 0.4 on SWRAST", true},
             Case{"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
             Case{"AMD Radeon Graphics (radeonsi, renoir, LLVM 15.0.6, DRM 3.49)", false},
             Case{"", false},
         }) {
        // EXPECT lets the later rows run after a mismatch.
        EXPECT_EQ(platform::isSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
    }
}
