#pragma once

#include "gui/widgets/MnemonicLabel.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QWidget>

// Small helpers the dialogs build their controls with. Every control gets its component name,
// which is also its key in the language files.

template<typename T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A label naming a control; with a buddy its shortcut letter is shown underlined.
inline QLabel *makeLabel(QWidget *parent, const char *name, const QString &text)
{
    return named(new MnemonicLabel(text, parent), name);
}

// A fixed list; `index` selects an item, -1 keeps the first item selected as the list starts.
inline QComboBox *makeList(QWidget *parent, const char *name, const QStringList &items, int index = -1)
{
    auto *box = named(new QComboBox(parent), name);
    box->addItems(items);
    if (index >= 0)
        box->setCurrentIndex(index);
    return box;
}

// The dialog's "&Ok" and "&Cancel" buttons (btnOk, btnCancel), right-aligned in a row that the
// caller puts into its layout.
inline QHBoxLayout *makeOkCancelRow(QWidget *dialog, QPushButton *&ok, QPushButton *&cancel)
{
    ok = named(new QPushButton(QStringLiteral("&Ok"), dialog), "btnOk");
    cancel = named(new QPushButton(QStringLiteral("&Cancel"), dialog), "btnCancel");
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

// The width a window needs for its whole title in a title bar: the text, which window
// managers commonly draw in bold, the window icon on its left, the buttons on its right (each
// about a title bar high) and the frame's padding.
inline int TitleBarWidth(const QWidget *window)
{
    const int bar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + 6 * bar;
}
