// The language of the game's texts: the --lang option, or else the environment's language in
// the usual order (LANGUAGE's list unless the locale is "C" or "POSIX", then LC_ALL,
// LC_MESSAGES, LANG); English when none of them names a language the game has.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace nacre {

using EnvironmentLookup = std::function<const char*(const char*)>;

// The locale codes the environment asks for, most wanted first; empty for the "C" locale.
std::vector<std::string> environmentLanguages(const EnvironmentLookup& getenv);

// Activates the language of the option (when given) or of the environment. An option or an
// environment that names no language the game has leaves English with one log line.
void chooseTextLanguage(const std::string& option, const EnvironmentLookup& getenv);

}  // namespace nacre
