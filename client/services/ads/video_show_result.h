/*
 * Lists how showing a video ad can end, with one success among many separate reasons for failure;
 * zero means the user cancelled.
 */
#pragma once

namespace Code::Services {

enum class VideoShowResult {
    CanceledByUser = 0,
    SuccessfullyFinished = 1,
    VideoIsNotLoaded = 2,
    NoFill = 3,
    AdLoadFailed = 4,
    NetworkError = 5,
    NetworkTimeout = 6,
    NoNetwork = 7,
    FullscreenAdAlreadyShowing = 8,
    FullscreenAdNotReady = 9,
    NoActivity = 10,
    DontKeepActivitiesEnabled = 11,
    UnknownError = 12,
    ServiceIsNotInitialized = 13,
    UnknownAdId = 14,
    ApplicationClosed = 15,
};

}  // namespace Code::Services
