/*
 * Gathers the texts that analytics reports are built from: event names, parameter names and the
 * step names of three progress sequences. A report takes one event name and a list of parameters,
 * and a progress report also puts a step name under `STEP_NAME`. The constants are plain C
 * strings, so compare them through `std::string`, as the analytics service does; `==` between two
 * `const char*` compares addresses. Some names also steer the service, which logs one event and
 * restarts timers on two of the steps.
 */
#pragma once

// The analytics back end knows these texts as they are, capitals and blanks included.

namespace Code::Services {

/// What happened.
namespace AnalyticsEvents {
// The service also writes this event to the log, with its step name and the number of registered
// modules. The match is on the text of the name, so a direct `ReportEvent` call with it is logged
// too.
inline constexpr const char* LOADING_STEPS = "loading_steps";
// Errors have event names of their own, apart from the steps. An error still carries `STEP_NAME`,
// so it can be matched to the step where it happened.
inline constexpr const char* LOADING_ERROR = "loading_error";
// The time in this event and in `battle_loading_error` counts from the last `START_BUTTON` step.
inline constexpr const char* BATTLE_LOADING_STEPS = "battle_loading_steps";
inline constexpr const char* BATTLE_LOADING_ERROR = "battle_loading_error";
// Timed apart from battle loading: its clock restarts at `SERVICES_INITIALIZATION_START`, even
// while a battle load is still being timed.
inline constexpr const char* ROOM_FLOW_INITIALIZATION_STEPS = "room_flow_initialization_steps";
inline constexpr const char* ROOM_FLOW_INITIALIZATION_ERROR = "room_flow_initialization_error";
inline constexpr const char* LOGIN = "login";
inline constexpr const char* SOCIAL_SHARING = "social_sharing";
inline constexpr const char* SOFT_CURRENCY = "soft_currency";
inline constexpr const char* SETTINGS_CHANGE = "settings_change";
inline constexpr const char* RATE_US = "rate_us";
inline constexpr const char* MINI_GAME = "mini_game";
inline constexpr const char* VIDEO_ADS_AVAILABLE = "video_ads_available";
inline constexpr const char* VIDEO_ADS_STARTED = "video_ads_started";
inline constexpr const char* VIDEO_ADS_WATCH = "video_ads_watch";
inline constexpr const char* MATCHMAKING = "matchmaking";
inline constexpr const char* GAME_CYCLE_START = "game_cycle_start";
// This and `LEVEL_FINISH` are the only event names here with capitals. Lowercasing them to match
// the rest would produce different names for the back end.
inline constexpr const char* LEVEL_START = "Level_Start";
inline constexpr const char* LEVEL_FINISH = "Level_Finish";
inline constexpr const char* GAME_CYCLE_FINISH = "game_cycle_finish";
inline constexpr const char* PAYMENT_SUCCEED = "payment_succeed";
inline constexpr const char* SKIN_UNLOCK = "skin_unlock";
inline constexpr const char* SHOW_AD = "show_ad";
inline constexpr const char* LOCAL_PUSH_NOTIFICATION = "local_push_notification";
inline constexpr const char* SHOP = "shop";
inline constexpr const char* CHEST = "chest";
inline constexpr const char* SHARDS_CURRENCY = "shards_currency";
inline constexpr const char* SKIN_CHANGED = "skin_changed";
inline constexpr const char* ITEM_GATHERED = "item_gathered";
inline constexpr const char* PERK_PICKED = "perk_picked";
inline constexpr const char* GDPR = "gdpr";
}  // namespace AnalyticsEvents

/// What an event can carry.
namespace AnalyticsParameters {
inline constexpr const char* INAPP_TYPE = "inapp_type";
inline constexpr const char* PRICE = "price";
// A parameter name only. The events `soft_currency` and `shards_currency` are separate names, and
// so is the parameter `reward_currency`.
inline constexpr const char* CURRENCY = "currency";
inline constexpr const char* INAPP_ID = "inapp_id";
inline constexpr const char* SKIN_NAME = "skin_name";
inline constexpr const char* SCREEN = "screen";
inline constexpr const char* ITEM_ID = "item_id";
inline constexpr const char* MAP = "map";
inline constexpr const char* GAME_MODE = "game_mode";
inline constexpr const char* LEVEL_NAME = "level_name";
// In progress reports this is a difference of two clock readings. Loading steps subtract 0 and so
// carry the clock reading itself.
inline constexpr const char* TIME = "time";
// Progress steps and progress errors both carry it. The service also looks it up by this name to
// log a loading step, and logs an empty name when it is absent.
inline constexpr const char* STEP_NAME = "step_name";
// Holds the message given to the progress error methods, passed on unchanged.
inline constexpr const char* ERROR_DESCRIPTION = "error_description";
inline constexpr const char* SERVICE = "service";
inline constexpr const char* SOURCE = "source";
inline constexpr const char* CYCLE_ID = "cycle_id";
inline constexpr const char* VALUE = "value";
inline constexpr const char* MULTIPLIER = "multiplier";
inline constexpr const char* FINAL_VALUE = "final_value";
inline constexpr const char* WAIT_TIME = "wait_time";
inline constexpr const char* ROOM = "room";
inline constexpr const char* JOIN_TIME = "join_time";
inline constexpr const char* ROUND_NAME = "round_name";
inline constexpr const char* ROUND_NUMBER = "round_number";
inline constexpr const char* ROUND_AMOUNT = "round_amount";
inline constexpr const char* PLAYERS_AMOUNT = "players_amount";
inline constexpr const char* ROUND_TIMER = "round_timer";
inline constexpr const char* DURATION = "duration";
inline constexpr const char* FINISH_REASON = "finish_reason";
inline constexpr const char* SOFT_REWARD = "soft_reward";
inline constexpr const char* AVG_FPS = "avg_fps";
inline constexpr const char* AVG_PING = "avg_ping";
inline constexpr const char* MAX_PING = "max_ping";
inline constexpr const char* SPIKES = "spikes";
inline constexpr const char* SOFT_CYCLE_REWARD = "soft_cycle_reward";
inline constexpr const char* AD_TYPE = "ad_type";
// A different key from `ad_placement` and `leaderboard_placement` below. A value sent under one of
// them does not appear under the others.
inline constexpr const char* PLACEMENT = "placement";
inline constexpr const char* CONNECTION = "connection";
inline constexpr const char* LEADERBOARD_PLACEMENT = "leaderboard_placement";
inline constexpr const char* LEADERBOARD_POINTS = "leaderboard_points";
inline constexpr const char* SKIN_USED = "skin_used";
inline constexpr const char* ACTION = "action";
inline constexpr const char* SCROLL = "scroll";
inline constexpr const char* BOX_NAME = "box_name";
inline constexpr const char* REWARD = "reward";
inline constexpr const char* REWARD_CURRENCY = "reward_currency";
// The plain key. `inapp_type` and `ad_type` are separate parameters, so one event can carry them
// side by side.
inline constexpr const char* TYPE = "type";
inline constexpr const char* DEATH_REASON = "death_reason";
inline constexpr const char* CHEST_CYCLE_REWARD = "chest_cycle_reward";
inline constexpr const char* AUTO_PICK = "auto_pick";
inline constexpr const char* STAGE = "stage";
inline constexpr const char* TYPE_GAME = "type_game";
inline constexpr const char* GAME_NUMBER = "game_number";
inline constexpr const char* POINTS = "points";
inline constexpr const char* IS_BOSS = "is_boss";
inline constexpr const char* MESSAGE = "message";
inline constexpr const char* SUCCESS = "success";
inline constexpr const char* STATE = "state";
// `rate_result` is a key of its own, not another spelling of this one.
inline constexpr const char* RESULT = "result";
inline constexpr const char* PRODUCT_ID = "product_id";
inline constexpr const char* TRANSACTION_ID = "transaction_id";
inline constexpr const char* AD_PLACEMENT = "ad_placement";
inline constexpr const char* AD_MODULE = "ad_module";
inline constexpr const char* PROFILE_ID = "profile_id";
inline constexpr const char* CYCLES = "cycles";
inline constexpr const char* ROUNDS = "rounds";
inline constexpr const char* SOFT_CURRENCY_BALANCE = "soft_currency_balance";
inline constexpr const char* REGION = "region";
inline constexpr const char* WINS = "wins";
inline constexpr const char* PLACE_HOLDER = "place_holder";
inline constexpr const char* SPECIFIC_1 = "specific_1";
inline constexpr const char* SHOW_REASON = "show_reason";
inline constexpr const char* RATE_RESULT = "rate_result";
inline constexpr const char* IS_FEEDBACK_LEFT = "is_feedback_left";
inline constexpr const char* RATE_MODE = "rate_mode";
}  // namespace AnalyticsParameters

/// For `ReportProgressState` and `ReportProgressError`.
namespace GameLoadingStepNames {
// The number in front is part of the text and gives the step its place from 1 to 11. Sorted as
// plain text, "10_" comes before "2_", so order the steps by the number. Putting a step in the
// middle means renumbering those after it, which changes their names for the back end.
inline constexpr const char* GAME_OPTIONS_INITIALIZATION = "1_Game_options_initialization";
inline constexpr const char* AUDIO_MANAGER_INITIALIZATION = "2_Audio_manager_initialization";
inline constexpr const char* SOCIAL_INITIALIZATION = "3_Social_initialization";
// Keeps a blank where the other steps have an underscore.
inline constexpr const char* AD_NETWORK_INITIALIZATION = "4_AdNetwork initialization";
inline constexpr const char* MAIN_SCENE_LOADING = "5_Main_scene_loading";
inline constexpr const char* ROUTE_REFRESHING = "6_Route_refreshing";
// The text says "Connecting" where the constant says `CONNECTION`; the text is what gets sent.
inline constexpr const char* CONNECTION_TO_BACKEND = "7_Connecting_to_backend";
inline constexpr const char* AUTH_TOKEN_RECEIVING = "8_Auth_token_receiving";
inline constexpr const char* STORAGE_SETUP = "9_Storage_setup";
inline constexpr const char* INITIALIZATION_REQUEST = "10_Initialization_request";
// Like the other loading steps it is sent once by `ReportProgressState`, so coming back to the
// menu adds no second report.
inline constexpr const char* SHOW_MAIN_MENU = "11_Show_main_menu";
}  // namespace GameLoadingStepNames

/// For `ReportBattleProgressState` and `ReportBattleProgressError`.
namespace BattleLoadingStepNames {
// Reporting this step restarts the battle timer before the event is built, so it must come first
// in each attempt. If it is left out, later steps are measured from the previous attempt.
inline constexpr const char* START_BUTTON = "1_start_button";
inline constexpr const char* MATCHMAKING_START = "2_matchmaking_start";
inline constexpr const char* REFRESH_ROUTE = "3_refresh_route";
inline constexpr const char* MATCHMAKING_CONNECTION = "4_matchmaking_connection";
inline constexpr const char* REPOSITORY_CONTAINER_INITIALIZATION = "5_repository_container_initialization";
// One step of the battle sequence. The stages inside it have their own list below, with their own
// numbering, event name and timer.
inline constexpr const char* ROOM_FLOW_INITIALIZATION = "6_room_flow_initialization";
// Battle steps are not filtered for repeats, so each new attempt sends the sequence again.
inline constexpr const char* MATCHMAKING_FINISH = "7_matchmaking_finish";
}  // namespace BattleLoadingStepNames

/// For `ReportRoomFlowInitializationState` and `ReportRoomFlowInitializationError`.
namespace RoomFlowInitializationStepNames {
// Restarts the room flow timer, just as `START_BUTTON` does for battle loading. The service
// compares the whole text, so a step that differs from it by one letter leaves the old start time
// in place.
inline constexpr const char* SERVICES_INITIALIZATION_START = "1_services_initialization_start";
inline constexpr const char* GET_SERVER_TIME = "2_get_server_time";
inline constexpr const char* SERVER_TIME_MANAGER_INITIALIZATION = "3_server_time_manager_initialization";
inline constexpr const char* CHARACTER_UPDATE_MANAGER_START = "4_character_update_manager_start";
inline constexpr const char* PLAYER_MANAGER_INITIALIZATION = "5_player_manager_initialization";
inline constexpr const char* UPDATE_RECEIVER_INITIALIZATION = "6_update_receiver_initialization";
inline constexpr const char* DISCONNECT_MANAGER_INITIALIZATION = "7_disconnect_manager_initialization";
inline constexpr const char* SPAWN_MANAGER_INITIALIZATION = "8_spawn_manager_initialization";
// Closes the services part but not the sequence, which goes on to step 10.
inline constexpr const char* SERVICES_INITIALIZATION_FINISH = "9_services_initialization_finish";
inline constexpr const char* SEND_SPAWN_EVENT = "10_send_spawn_event";
}  // namespace RoomFlowInitializationStepNames

}  // namespace Code::Services
