#include "app/window/FontBake.h"

#include <gtest/gtest.h>
#include <imgui.h>

namespace plat {
namespace {

TEST(FontBakeTest, TheWorkerBakesEveryFaceAndSizeAndKeepsOnlyTheGlyphs) {
    auto fonts = FontBake::start(GB_SOURCE_ASSETS).take();
    ASSERT_TRUE(fonts.atlas);
    ASSERT_TRUE(fonts.trueType) << "DejaVu fonts are part of the build's dependencies";
    EXPECT_TRUE(fonts.atlas->IsBuilt());
    for (int i = 0; i < FontBake::kSizes; ++i) {
        ASSERT_TRUE(fonts.regular[i] && fonts.bold[i]);
        EXPECT_NE(fonts.regular[i], fonts.bold[i]);
        EXPECT_FLOAT_EQ(fonts.regular[i]->FontSize, FontBake::kPixels[i]);
        EXPECT_FLOAT_EQ(fonts.bold[i]->FontSize, FontBake::kPixels[i]);
        EXPECT_NE(fonts.regular[i]->FindGlyphNoFallback('A'), nullptr);
    }
    // Bold letters are wider than regular ones at the same size.
    EXPECT_GT(fonts.bold[3]->FindGlyph('W')->AdvanceX, fonts.regular[3]->FindGlyph('W')->AdvanceX);
    // The font files and build settings are gone; the pixels stay until the upload.
    EXPECT_EQ(fonts.atlas->ConfigData.Size, 0);
    unsigned char* px = nullptr;
    int w = 0, h = 0;
    fonts.atlas->GetTexDataAsAlpha8(&px, &w, &h);
    EXPECT_TRUE(px && w > 0 && h > 0);
}

}  // namespace
}  // namespace plat
