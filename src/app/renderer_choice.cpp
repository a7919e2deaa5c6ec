/*
 * Settles the renderer from the command line, then game.ini, then the result remembered from an
 * earlier start. One name table serves both the option and the ini key.
 */
#include "app/renderer_choice.h"

#include "app/window_settings.h"
#include "core/ini.h"
#include "core/log.h"

namespace nacre {

namespace {
constexpr const char* kSection = "main";
}  // namespace

std::optional<GrRenderer> rendererNamed(const std::string& name) {
    if (name == "gl") return GrRenderer::Gl;
    if (name == "software") return GrRenderer::Software;
    if (name == "auto") return GrRenderer::Auto;
    return std::nullopt;
}

GrRenderer chooseRenderer(std::optional<GrRenderer> commandLine) {
#ifdef __EMSCRIPTEN__
    // A page draws with WebGL, which the browser runs on whatever it has.
    (void)commandLine;
    return GrRenderer::Gl;
#endif
    if (commandLine) return *commandLine;
    const std::string named = iniGetString(kGameIni, kSection, "renderer");
    // An empty value counts as auto without a warning; only a name that is not known gets the log
    // line.
    std::optional<GrRenderer> chosen = named.empty() ? GrRenderer::Auto : rendererNamed(named);
    if (!chosen) {
        logWarn("%s: unknown renderer \"%s\" (gl, software or auto); auto is used", kGameIni, named.c_str());
        chosen = GrRenderer::Auto;
    }
    // Only a remembered "software" shortens the search. With "gl" remembered the answer is still
    // Auto, so the device decides again.
    if (*chosen == GrRenderer::Auto && std::string(iniGetString(kGameIni, kSection, "rendererFound")) == "software")
        return GrRenderer::Software;
    return *chosen;
}

void rememberRenderer(GrRenderer started) {
    iniSetString(kGameIni, kSection, "rendererFound", started == GrRenderer::Software ? "software" : "gl");
}

}  // namespace nacre
