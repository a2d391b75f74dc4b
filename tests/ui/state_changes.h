#pragma once

// What a player's input changed in the calculator's state, for a failure message that says where
// the value went: each field that differs, with its value before and after.

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "state/field_registry.h"
#include "state/my_home_page_state.h"

namespace orr::uitest {

inline QString fieldValueText(const FieldValue& value) {
    return std::visit(
        [](const auto& v) -> QString {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return QString::fromStdString(v);
            } else if constexpr (std::is_same_v<V, std::optional<double>>) {
                return v ? QString::number(*v) : QString("none");
            } else {
                return QString::number(v);
            }
        },
        value);
}

// "name: before -> after" for each field that differs, joined by ", "; empty when none does.
inline QString changesBetween(const MyHomePageState& before, const MyHomePageState& after) {
    QStringList changes;
    for (const FieldInfo& field : allFields()) {
        const FieldValue was = readField(before, field);
        const FieldValue is = readField(after, field);
        if (!(was == is)) {
            changes.append(
                QString("%1: %2 -> %3")
                    .arg(QString::fromUtf8(field.name.data(), qsizetype(field.name.size())),
                         fieldValueText(was), fieldValueText(is)));
        }
    }
    return changes.join(", ");
}

} // namespace orr::uitest
