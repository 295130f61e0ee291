// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeWindowUi.h"

#include "core/map/CityMap.h"
#include "core/style/CZantStyle.h"
#include "core/style/MessageSink.h"
#include "sample/SampleStyle.h"
#include "shell/base/AppSettings.h"

#include <QDir>
#include <QSettings>
#include <QString>

#include <string>
#include <vector>

namespace t7::test {

// Answers "save changes?" from a script and otherwise as FakeWindowUi does, so that no modal
// window blocks a test.
class ScriptedDocumentUi : public FakeWindowUi {
public:
    Answer saveAnswer = Answer::No; // the answer to "save changes?"
    int saveQuestions = 0;

    Answer AskYesNoCancel(const std::string&) override {
        ++saveQuestions;
        return saveAnswer;
    }
};

// Empties the (temporary) settings store and keeps the information texts from opening modal
// windows.
inline void ResetSettings() {
    auto settings = AppSettings::Open();
    settings->clear();
    for (const char* key : {"IDS_INFO_WELCOME", "IDS_INFO_SAVEAS", "IDS_INFO_MINIMAP",
                            "IDS_INFO_SELECTOR", "IDS_INFO_CUBEEDIT", "IDS_INFO_OBJEDIT"})
        settings->setValue(QString("NoShowInfo/") + key, "Y");
}

// Writes an empty quick-format map and the sample style it names into folder; returns the
// map's path.
inline QString WriteMapWithStyle(const QString& folder, const QString& name = "city.t7") {
    const std::string stylePath =
        QDir(folder).filePath("STYLE001.gry").toStdString(); // SampleStyle::StyleNumber
    SampleStyle::Build().WriteFile(stylePath);
    CZantStyle style;
    CollectingMessages messages;
    style.Load(stylePath, messages);
    CityMap map;
    map.styleNumber = SampleStyle::StyleNumber;
    const QString mapPath = QDir(folder).filePath(name);
    map.WriteQuick(mapPath.toStdString(), style.CarModelNumbers());
    return mapPath;
}

} // namespace t7::test
