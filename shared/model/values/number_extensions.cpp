/*
 * Parses a float the same way whatever the program's global locale, by turning commas into points
 * and reading with the classic locale.
 */
#include "shared/model/values/number_extensions.h"

#include <algorithm>
#include <locale>
#include <sstream>

#include "base/errors.h"

namespace Shared::Data {

float FloatExtensions::GetFloat(std::string_view text) {
    std::string pointed(text);
    std::ranges::replace(pointed, ',', '.');
    std::istringstream input(pointed);
    input.imbue(std::locale::classic());

    float value = 0;
    char surplus = 0;
    // The second read must fail, or something follows the number: "1,234.5" becomes "1.234.5" and
    // is refused, while trailing blanks are skipped.
    if (!(input >> value) || input >> surplus) throw Base::FormatError(fmt::format("'{}' is not a number", text));
    return value;
}

}  // namespace Shared::Data
