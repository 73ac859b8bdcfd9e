/*
 * Turns ad error codes into readable names, for instance for a log.
 */
#include "platform/kits/ad_kit.h"

namespace Platform {

std::string AdErrorName(AdErrorCode code) {
    // There is no `default`, so a compiler that warns of unhandled enumerators can point out one
    // added without a name.
    switch (code) {
        case AdErrorCode::Unspecified:
            return "Unspecified";
        case AdErrorCode::NoFill:
            return "NoFill";
        case AdErrorCode::AdLoadFailed:
            return "AdLoadFailed";
        case AdErrorCode::NetworkError:
            return "NetworkError";
        case AdErrorCode::NetworkTimeout:
            return "NetworkTimeout";
        case AdErrorCode::NoNetwork:
            return "NoNetwork";
        case AdErrorCode::FullscreenAdAlreadyShowing:
            return "FullscreenAdAlreadyShowing";
        case AdErrorCode::FullscreenAdNotReady:
            return "FullscreenAdNotReady";
        case AdErrorCode::NoActivity:
            return "NoActivity";
        case AdErrorCode::DontKeepActivitiesEnabled:
            return "DontKeepActivitiesEnabled";
    }
    // Reached by a value outside the enumerators, which a cast can produce: 7 gives "7".
    return std::to_string(static_cast<int>(code));
}

}  // namespace Platform
