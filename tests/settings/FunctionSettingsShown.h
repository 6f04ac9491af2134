#pragma once

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/Codeplug.h"
#include "core/codeplug/FunctionSettingTexts.h"
#include "core/i18n/LanguageTexts.h"
#include "core/i18n/TLanguage.h"
#include "gui/settings/TfBFunSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <limits>

// Shows stored values the window can and cannot show in the function settings window of the
// current language, and expects the core's texts for each setting (the ones the report, the
// check and a compare use) to be the window's: the caption beside the control, and the text the
// control shows, the stored value named where the window has no choice for it.
inline void ExpectCoreTextsMatchTheWindow(const FunctionSettingTexts &texts)
{
    for (const qint32 value : {0, 1, 3, 4, 5, 9, 10, 11, 99, -1, std::numeric_limits<qint32>::max()}) {
        TFun fun;
        for (const FunctionSettingTexts::Setting &setting : texts.settings())
            fun.*setting.field = value;
        Document->setFun(fun);
        TfBFunSet window;
        window.show();
        EXPECT_EQ(window.windowTitle(), texts.title());
        for (const FunctionSettingTexts::Setting &setting : texts.settings()) {
            SCOPED_TRACE(setting.component.toStdString() + " = " + std::to_string(value));
            QWidget *control = window.findChild<QWidget *>(setting.component);
            ASSERT_NE(control, nullptr);
            QString shown;
            QString caption;
            if (auto *box = qobject_cast<QCheckBox *>(control)) {
                // A value it cannot show leaves the box half checked, its caption naming the value.
                caption = box->text();
                if (box->checkState() == Qt::PartiallyChecked) {
                    shown = caption.mid(setting.caption.size() + 1);
                    caption.truncate(setting.caption.size());
                } else {
                    shown = box->isChecked() ? Language->Open : Language->Close;
                }
                EXPECT_EQ(texts.shows(setting, value), box->checkState() != Qt::PartiallyChecked);
            } else {
                auto *label = window.findChild<QLabel *>(setting.captionKey);
                ASSERT_NE(label, nullptr);
                caption = label->text();
                if (auto *list = qobject_cast<QComboBox *>(control)) {
                    // The choices, and after them an item for a stored value that is none of them.
                    shown = list->currentText();
                    QStringList items;
                    for (int i = 0; i < list->count(); ++i)
                        items << list->itemText(i);
                    const QStringList choices = texts.choices(setting, *Language);
                    EXPECT_EQ(items.mid(0, choices.size()), choices);
                    EXPECT_EQ(items.size(), choices.size() + (texts.shows(setting, value) ? 0 : 1));
                    EXPECT_EQ(texts.shows(setting, value), value < choices.size() && list->currentIndex() == value);
                } else {
                    auto *spin = qobject_cast<QSpinBox *>(control);
                    ASSERT_NE(spin, nullptr);
                    shown = spin->text();
                    EXPECT_EQ(texts.shows(setting, value), shown == QString::number(qint64(value) + 1));
                }
            }
            EXPECT_EQ(caption, setting.caption);
            EXPECT_EQ(shown, texts.shownText(setting, value, *Language));
        }
    }
}

inline void ExpectCoreTextsMatchTheWindow()
{
    ExpectCoreTextsMatchTheWindow(FunctionSettingTexts::forLanguage(ALL->LanguageIndex, LanguageFilePath(ALL->LanguageName)));
}
