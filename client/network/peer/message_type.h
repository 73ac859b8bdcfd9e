#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "base/type_name.h"
#include "framework/messages/message.h"

namespace Velmor {

/// A message class as a value, so that interfaces can take one through a virtual call.
struct MessageType {
    std::uint8_t OperationCode = 0;
    std::string_view Name;
    std::unique_ptr<MessageBase> (*Create)() = nullptr;

    template <class T>
    static MessageType Of() {
        return {T::kOperationCode, Base::TypeName<T>(), [] { return std::unique_ptr<MessageBase>(new T); }};
    }
};

using MessageCallback = std::function<void(const MessageBase&)>;

/// Lets a handler of `T` take any message; one of another class raises `InvalidCastError`.
template <class T>
MessageCallback CallbackOf(std::function<void(const T&)> handler) {
    return [handler = std::move(handler)](const MessageBase& message) { handler(MessageCast<T>(message)); };
}

}  // namespace Velmor
