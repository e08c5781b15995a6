/*
 * Asks fontconfig for a font by family and style and returns its file path only when the match
 * carries exactly those names, otherwise an empty string.
 */
#include "engine/font_files.h"

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <memory>

namespace eng {

namespace {
// Patterns come from fontconfig and must go back through its own destroy call, not delete.
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;
}  // namespace

std::string findFontFile(const std::string& family, const std::string& style) {
    if (!FcInit()) return {};
    FcConfig* config = FcConfigGetCurrent();
    std::string file;
    Pattern want(FcPatternCreate());
    FcPatternAddString(want.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(want.get(), FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    FcConfigSubstitute(config, want.get(), FcMatchPattern);
    FcDefaultSubstitute(want.get());
    FcResult result = FcResultNoMatch;
    Pattern got(FcFontMatch(config, want.get(), &result));
    auto is = [&](const char* key, const std::string& value) {
        FcChar8* s = nullptr;
        return FcPatternGetString(got.get(), key, 0, &s) == FcResultMatch &&
               std::strcmp(reinterpret_cast<const char*>(s), value.c_str()) == 0;
    };
    FcChar8* path = nullptr;
    // FcFontMatch offers the nearest font when the wanted one is absent, hence the name checks.
    // got is tested first because is() reads it.
    if (got && is(FC_FAMILY, family) && is(FC_STYLE, style) &&
        FcPatternGetString(got.get(), FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
    return file;
}

}  // namespace eng
