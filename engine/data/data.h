#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/errors.h"

namespace Engine {

/// A broken asset. Its text is one line: the file, the place in it, and what is wrong.
struct AssetError : Base::Error {
    using Error::Error;
};

/// A JSON value that keeps its members' order and remembers its file, also when merged into another.
struct Data {
    struct Member;
    using List = std::vector<Data>;
    using Object = std::vector<Member>;

    /// Comments are allowed; a repeated key is not.
    static Data Parse(std::string_view text, const std::string& file);

    /// Null when there is no such member, or this is no object.
    const Data* Find(std::string_view key) const;
    Data* Find(std::string_view key);

    std::variant<std::nullptr_t, bool, double, std::string, List, Object> Value;
    std::shared_ptr<const std::string> File;
};

struct Data::Member {
    std::string Key;
    Data Value;
};

}  // namespace Engine
