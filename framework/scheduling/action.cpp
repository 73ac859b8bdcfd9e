/*
 * Cuts a source location's function signature down to the scope and the method name that the
 * scheduler's log messages show.
 */
#include "framework/scheduling/action.h"

#include <string_view>

namespace Velmor {

FunctionName::FunctionName(const std::source_location& place) {
    // The compiler gives a whole signature: "void Game::Room::Start(int)".
    std::string signature = place.function_name();
    constexpr std::string_view kAnonymous = "(anonymous namespace)::";
    // Must come before the cut at the first '(', since this marker contains one itself.
    for (std::size_t at = 0; (at = signature.find(kAnonymous)) != std::string::npos;) {
        signature.erase(at, kAnonymous.size());
    }
    signature = signature.substr(0, signature.find('('));
    // Without a return type nothing is found, and npos + 1 wraps to 0, which keeps the whole text.
    const std::string name = signature.substr(signature.find_last_of(" *&") + 1);

    // "Game::Room::Start" gives "Game::Room" and "Start".
    const std::size_t scope = name.rfind("::");
    if (scope != std::string::npos) DeclaringType = name.substr(0, scope);
    Method = scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace Velmor
