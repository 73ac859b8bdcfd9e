/*
 * Turns the code of a refused operation into a text for the player. A code without a case of its
 * own falls back to what(), the message given when the error was made.
 */
#include "shared/model/backend/operation_errors.h"

namespace Shared::Data {

std::string StoreException::GetString() const {
    switch (Code) {
        case StoreOperationResultCode::NotEnoughSilver:
            return "Not enough silver";
        case StoreOperationResultCode::NotEnoughGold:
            return "Not enough gold";
        case StoreOperationResultCode::NotEnoughPoints:
            return "Not enough points";
        default:
            return what();
    }
}

std::string ProgressException::GetString() const {
    switch (Code) {
        case ProgressExceptionCode::PlayerNameIsNotUnique:
            return "Player name is not unique!";
        case ProgressExceptionCode::NoAdWatchesAvailable:
            return "No Ad watches available for now";
        // BoxIsNotAvailableForOpen, for one, ends here and shows its own name if it was thrown
        // without a message.
        default:
            return what();
    }
}

}  // namespace Shared::Data
