// The Compare dialog, in which one condition of a query is entered.
#pragma once

#include <optional>
#include <string>

#include "dbase/queries/query.h"

class WLWin;

namespace dbase {

inline constexpr int kIdComparedType = 1291;
inline constexpr int kIdComparedName = 1292;
// Its buttons follow: Equal, Not Equal, Contains.
inline constexpr int kIdTestFor = 1293;
inline constexpr int kIdCompareMatchCase = 1297;

// Offers "Equal" and the value, or a choice field's first choice. Confirming also sets query_match_case.
std::optional<QueryNode> run_compare_dialog(WLWin* owner, const FieldAccessor& field,
                                            const std::string& value);

}  // namespace dbase
