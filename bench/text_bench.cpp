// Laying out a caption: ICU's break opportunities measured in the real font
// and balanced, as the text cache does once per change of a label.
#include <benchmark/benchmark.h>

#include <SDL_ttf.h>

#include "engine/files.h"
#include "engine/line_break.h"
#include "engine/text.h"

namespace {

struct Caption {
    const char* lang;
    const char* text;
};
const Caption kCaptions[] = {
    {"en", "Only the old service lift still has power. It carries you slowly down into the dark."},
    {"ja", "電気が通っているのは古い業務用エレベーターだけだ。エレベーターはゆっくりと闇の中へ降りていく。"},
    {"zh-Hans", "只有那部老旧的货运电梯还通着电。它载着你缓缓沉入黑暗。"},
    {"th", "มีเพียงลิฟต์ขนของเก่าตัวนั้นที่ยังมีไฟ มันค่อย ๆ พาคุณลงไปสู่ความมืด"},
};

void BM_WrapCaption(benchmark::State& state) {
    static bool loaded = eng::Fonts::global().load(eng::files::join(eng::files::assetsDir(), "fonts.json"));
    const Caption& c = kCaptions[state.range(0)];
    TTF_Font* font = loaded ? eng::Fonts::global().get(c.lang, 56) : nullptr;
    if (!font) { state.SkipWithError("no font"); return; }
    for (auto _ : state) benchmark::DoNotOptimize(eng::wrapText(font, c.lang, c.text, 1500, true));
    state.SetLabel(c.lang);
}
BENCHMARK(BM_WrapCaption)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
