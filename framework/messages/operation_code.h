#pragma once

#include <cstdint>

/// The first byte of the framework's datagram messages. 24 to 253 are free.
namespace Velmor::VelmorOperationCode {

inline constexpr std::uint8_t Error = 0;
inline constexpr std::uint8_t Authorization = 1;
inline constexpr std::uint8_t Ping = 2;
inline constexpr std::uint8_t JoinRoom = 3;
inline constexpr std::uint8_t JoinRoomResponse = 4;
inline constexpr std::uint8_t LeaveRoom = 5;
inline constexpr std::uint8_t Disconnect = 6;
inline constexpr std::uint8_t Connect = 7;
inline constexpr std::uint8_t PingRequest = 8;
inline constexpr std::uint8_t PingResponse = 9;
inline constexpr std::uint8_t AuthorizationResponse = 10;
inline constexpr std::uint8_t EnterMatchMaking = 11;
inline constexpr std::uint8_t LeaveMatchMaking = 12;
inline constexpr std::uint8_t JoinInfo = 13;
inline constexpr std::uint8_t GetRoomList = 14;
inline constexpr std::uint8_t DirectJoin = 15;
inline constexpr std::uint8_t CreateRoomFromClient = 16;
inline constexpr std::uint8_t CreateRoomFromClientResponse = 17;
inline constexpr std::uint8_t DirectJoinResponse = 18;
inline constexpr std::uint8_t EnterMatchMakingResponse = 19;
inline constexpr std::uint8_t GetRoomListResponse = 20;
inline constexpr std::uint8_t LeaveMatchMakingResponse = 21;
inline constexpr std::uint8_t JoinRandomRoom = 22;
inline constexpr std::uint8_t JoinRandomRoomResponse = 23;
/// A game message follows, with an operation code of its own.
inline constexpr std::uint8_t Bundle = 254;
/// No message carries it.
inline constexpr std::uint8_t _ = 255;

}  // namespace Velmor::VelmorOperationCode
