#pragma once

// What a player's input changed in the calculator's state, for a failure message that says where
// the value went: each input that differs, with its value before and after, and a field's value
// as text.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "handlers/build_file.h"
#include "handlers/build_file_members.h"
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

// What differs between two build files (exportBuildFile, one flat JSON object), for a failure
// message: each member that changed, "name: old -> new", or "nothing".
inline QString stateChanges(const std::string& before, const std::string& after) {
    const QJsonObject old = QJsonDocument::fromJson(QByteArray::fromStdString(before)).object();
    const QJsonObject now = QJsonDocument::fromJson(QByteArray::fromStdString(after)).object();
    const auto text = [](const QJsonValue& value) {
        if (value.isUndefined()) {
            return QString("(none)");
        }
        const QByteArray one = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(one.mid(1, one.size() - 2));
    };
    QStringList names = old.keys() + now.keys();
    names.removeDuplicates();
    QStringList changes;
    for (const QString& name : names) {
        if (old.value(name) != now.value(name)) {
            changes.append(
                QString("%1: %2 -> %3").arg(name, text(old.value(name)), text(now.value(name))));
        }
    }
    return changes.isEmpty() ? QString("nothing") : changes.join("; ");
}

// What differs between the inputs of two states, for a failure message: the members of their
// build files that changed, as above, then the inputs no build file holds (an option chip, a
// page field) that changed, "name: old -> new"; "nothing" when none did. The computed results
// are left out: they follow the inputs, dozens at a time, and would bury the change. A number
// input's text is left out too: its integer, set with it, tells the change.
inline QString stateChanges(const MyHomePageState& before, const MyHomePageState& after) {
    QStringList changes;
    const QString inFile = stateChanges(exportBuildFile(before), exportBuildFile(after));
    if (inFile != "nothing") {
        changes.append(inFile);
    }
    for (const FieldInfo& field : allFields()) {
        if (isResultFamily(field.family) || field.family == FieldFamily::TextController ||
            std::any_of(
                kBuildFileMembers.begin(), kBuildFileMembers.end(),
                [&](const BuildFileMember& member) { return member.field() == field.name; })) {
            continue;
        }
        const FieldValue was = readField(before, field);
        const FieldValue is = readField(after, field);
        if (!(was == is)) {
            changes.append(
                QString("%1: %2 -> %3")
                    .arg(QString::fromUtf8(field.name.data(), qsizetype(field.name.size())),
                         fieldValueText(was), fieldValueText(is)));
        }
    }
    return changes.isEmpty() ? QString("nothing") : changes.join("; ");
}

} // namespace orr::uitest
