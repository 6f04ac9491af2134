/*
 * Relabels a window's components from a language file section named after the window, and lists
 * the keys that relabelling would read. Relabeller walks the window's children recursively,
 * skipping other windows and the inner parts of compound widgets. For each named component it
 * looks up a caption, hint, column titles or item texts under keys such as "Name.Caption" or
 * "Name.3". Each lookup gets the component's built-in text as its default, recovered from a
 * dynamic property, so switching languages again never takes a translation for the original.
 * ApplyFormLanguageFile reads an IniFile, FormLanguageKeys records keys without changing anything,
 * and MissingLanguageKeys compares those keys with a file.
 */
#include "gui/widgets/FormLanguage.h"

#include "core/app/Globals.h"
#include "core/base/IniFile.h"
#include "core/i18n/LanguageTexts.h"
#include "gui/widgets/GridTitles.h"
#include "gui/widgets/Tag.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVariantMap>

#include <functional>

namespace {

// Where a component keeps, per text slot, the text it was built with and the text the language
// file last gave it. A text that differs from the last one given was set by the window itself
// since, and counts as built in from then on.
const char BuiltInProperty[] = "zqBuiltInTexts";

// A label with this property set keeps its text whatever the file holds; SetStaticText sets it.
const char StaticTextProperty[] = "StaticText";

// These are tag values read with TagOf. -2 leaves a grid, list or combo box untranslated; -3
// translates only a combo box's first item.
const int NeverTranslate = -2;
const int FirstItemOnly = -3;

using Lookup = std::function<QString(const QString &key, const QString &builtIn)>;

class Relabeller
{
public:
    // With change false no text or property is written, and only lookups happen. With
    // translateItems false, combo box items are skipped.
    Relabeller(QString section, Lookup lookup, bool change, bool translateItems)
        : m_section(std::move(section))
        , m_lookup(std::move(lookup))
        , m_change(change)
        , m_translateItems(translateItems)
    {
    }

    void run(QWidget *window)
    {
        // The window's own caption uses the key "<section>.Caption" and is stored under the slot
        // "Caption" on the window itself.
        const QString caption = text(window, QStringLiteral("Caption"), window->windowTitle(),
                                     m_section + QStringLiteral(".Caption"));
        if (m_change && caption != window->windowTitle())
            window->setWindowTitle(caption);
        visitChildren(window);
    }

private:
    // The property maps each slot to a pair of built-in text and last given text. If the current
    // text still equals the last given one, the stored built-in text is the default; otherwise the
    // current text is. E.g. built as "Open", then given "Abrir": the pair is ["Open","Abrir"] and
    // "Abrir" yields default "Open". If the window has since set "Close", the default is "Close".
    QString text(QObject *object, const QString &slot, const QString &current, const QString &key)
    {
        QVariantMap texts = object->property(BuiltInProperty).toMap();
        const QStringList kept = texts.value(slot).toStringList();
        const QString builtIn = (kept.size() == 2 && kept.at(1) == current) ? kept.at(0) : current;
        const QString result = m_lookup(key, builtIn);
        // Only relabelling records the pair, so listing keys leaves every component as it was.
        if (m_change) {
            texts.insert(slot, QStringList{builtIn, result});
            object->setProperty(BuiltInProperty, texts);
        }
        return result;
    }

    QString caption(QObject *object, const QString &current)
    {
        return text(object, QStringLiteral("Caption"), current, object->objectName() + QStringLiteral(".Caption"));
    }

    QString item(QObject *object, int n, const QString &current)
    {
        // Item slots are "Item.n" and keys are "Name.n", counting from 0.
        return text(object, QStringLiteral("Item.%1").arg(n), current,
                    object->objectName() + QLatin1Char('.') + QString::number(n));
    }

    // Child windows (dialogs, MDI children) are re-labelled from their own sections.
    static bool isOtherWindow(QObject *object)
    {
        auto *widget = qobject_cast<QWidget *>(object);
        if (!widget)
            return false;
        // Dialogs and MDI subwindows are always skipped. Other top-level widgets are skipped only
        // when their type is Window or Dialog.
        if (qobject_cast<QDialog *>(widget) || qobject_cast<QMdiSubWindow *>(widget))
            return true;
        return widget->isWindow() && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog);
    }

    // Widgets whose children are their own workings, never components of the window.
    static bool hasOwnWorkings(QObject *object)
    {
        // The children of these widgets, such as a spin box's line edit, are never walked,
        // although the widget itself is still visited.
        return qobject_cast<QTabBar *>(object) || qobject_cast<QComboBox *>(object)
               || qobject_cast<QAbstractSpinBox *>(object) || qobject_cast<QAbstractItemView *>(object)
               || qobject_cast<QLineEdit *>(object) || qobject_cast<QAbstractButton *>(object)
               || qobject_cast<QLabel *>(object) || dynamic_cast<GridTitles *>(object);
    }

    void visitChildren(QObject *parent)
    {
        const QObjectList children = parent->children();
        for (QObject *child : children) {
            if (isOtherWindow(child))
                continue;
            const QString name = child->objectName();
            // Unnamed objects and Qt's internal "qt_" children get no keys but are still walked
            // through, so named widgets inside plain containers are found.
            if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
                visit(child);
            if (!hasOwnWorkings(child))
                visitChildren(child);
        }
    }

    static bool inMenu(QAction *action)
    {
        // An action counts as a menu item when any menu or menu bar holds it. visit tests this
        // before the tool bar, so an action in both places is relabelled without its hint.
        const QList<QObject *> places = action->associatedObjects();
        for (QObject *place : places) {
            if (qobject_cast<QMenu *>(place) || qobject_cast<QMenuBar *>(place))
                return true;
        }
        return false;
    }

    static bool inToolBar(QAction *action)
    {
        const QList<QObject *> places = action->associatedObjects();
        for (QObject *place : places) {
            if (qobject_cast<QToolBar *>(place))
                return true;
        }
        return false;
    }

    // A tab's page sits in the QStackedWidget inside its QTabWidget, so the tab widget is the
    // page's grandparent. The tab text is keyed by the page's name.
    static QTabWidget *tabWidgetOf(QObject *object)
    {
        auto *page = qobject_cast<QWidget *>(object);
        if (!page || !qobject_cast<QStackedWidget *>(page->parentWidget()))
            return nullptr;
        auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
        return tabs && tabs->indexOf(page) >= 0 ? tabs : nullptr;
    }

    template <typename T, typename Get, typename Set>
    void relabelCaption(T *object, Get get, Set set)
    {
        // get and set are member pointers, so one routine serves labels, actions, menus, buttons,
        // check boxes and group boxes.
        const QString current = (object->*get)();
        const QString result = caption(object, current);
        if (m_change && result != current)
            (object->*set)(result);
    }

    // Caption, then hint. The hint is taken before the caption changes, because a tool tip that
    // was never set follows the caption and would otherwise take the new caption as built in.
    template <typename T>
    void relabelCaptionAndHint(T *object, QString (T::*get)() const, void (T::*set)(const QString &))
    {
        const QString currentHint = object->toolTip();
        relabelCaption(object, get, set);
        const QString hint = text(object, QStringLiteral("Hint"), currentHint,
                                  object->objectName() + QStringLiteral(".Hint"));
        if (m_change && hint != object->toolTip())
            object->setToolTip(hint);
    }

    void visit(QObject *object)
    {
        auto *action = qobject_cast<QAction *>(object);
        auto *tabs = tabWidgetOf(object);

        // The branches are tested in order and at most one applies. Labels come first, so a static
        // label is skipped entirely.
        if (auto *label = qobject_cast<QLabel *>(object)) {
            if (!label->property(StaticTextProperty).toBool())
                relabelCaption(label, &QLabel::text, &QLabel::setText);
        } else if (action && action->isSeparator()) {
            // The files give separators the caption "-", which only says what they are.
        } else if (action && inMenu(action)) {
            relabelCaption(action, &QAction::text, &QAction::setText);
        } else if (auto *menu = qobject_cast<QMenu *>(object)) {
            relabelCaption(menu, &QMenu::title, &QMenu::setTitle);
        } else if (auto *button = qobject_cast<QPushButton *>(object)) {
            relabelCaption(button, &QPushButton::text, &QPushButton::setText);
        } else if (action && inToolBar(action)) {
            relabelCaptionAndHint(action, &QAction::text, &QAction::setText);
        } else if (auto *toolButton = qobject_cast<QToolButton *>(object)) {
            // The QAbstractButton accessors are used because the template needs members of T.
            relabelCaptionAndHint<QAbstractButton>(toolButton, &QAbstractButton::text, &QAbstractButton::setText);
        } else if (auto *grid = dynamic_cast<GridTitles *>(object)) {
            relabelGrid(object, grid);
        } else if (auto *combo = qobject_cast<QComboBox *>(object)) {
            relabelCombo(combo);
        } else if (auto *check = qobject_cast<QCheckBox *>(object)) {
            relabelCaption(check, &QCheckBox::text, &QCheckBox::setText);
        } else if (auto *radio = qobject_cast<QRadioButton *>(object)) {
            relabelCaption(radio, &QRadioButton::text, &QRadioButton::setText);
        } else if (auto *group = qobject_cast<QGroupBox *>(object)) {
            relabelCaption(group, &QGroupBox::title, &QGroupBox::setTitle);
        } else if (tabs) {
            const int index = tabs->indexOf(static_cast<QWidget *>(object));
            const QString current = tabs->tabText(index);
            const QString result = caption(object, current);
            if (m_change && result != current)
                tabs->setTabText(index, result);
        } else if (auto *list = qobject_cast<QListWidget *>(object)) {
            relabelList(list);
        }
    }

    void relabelGrid(QObject *object, GridTitles *grid)
    {
        if (TagOf(object) == NeverTranslate)
            return;
        // Column 0 is skipped; titles from column 1 on are keyed "Name.1", "Name.2" and so on.
        for (int col = 1; col < grid->gridColumnCount(); ++col) {
            const QString current = grid->gridTitle(col);
            const QString result = text(object, QStringLiteral("Column.%1").arg(col), current,
                                        object->objectName() + QLatin1Char('.') + QString::number(col));
            if (m_change && result != current)
                grid->setGridTitle(col, result);
        }
    }

    void relabelCombo(QComboBox *combo)
    {
        const int tag = TagOf(combo);
        if (!m_translateItems || tag == NeverTranslate)
            return;
        // The selection is noted and put back afterwards, so relabelling never changes which item
        // is chosen.
        const int selected = combo->currentIndex();
        // E.g. tag -3 on a box of five items translates item 0 only; on an empty box it translates
        // none.
        const int count = tag == FirstItemOnly ? qMin(1, combo->count()) : combo->count();
        for (int n = 0; n < count; ++n) {
            const QString current = combo->itemText(n);
            const QString result = item(combo, n, current);
            if (m_change && result != current)
                combo->setItemText(n, result);
        }
        if (m_change && combo->currentIndex() != selected)
            combo->setCurrentIndex(selected);
    }

    void relabelList(QListWidget *list)
    {
        if (TagOf(list) == NeverTranslate)
            return;
        // List widget items are translated whatever translateItems says; only tag -2 stops them.
        for (int n = 0; n < list->count(); ++n) {
            QListWidgetItem *entry = list->item(n);
            const QString current = entry->text();
            const QString result = item(list, n, current);
            if (m_change && result != current)
                entry->setText(result);
        }
    }

    QString m_section;
    Lookup m_lookup;
    bool m_change;
    bool m_translateItems;
};

}

void SetStaticText(QWidget *label)
{
    label->setProperty(StaticTextProperty, true);
}

void ApplyFormLanguage(QWidget *window, const QString &languageName, bool translateItems)
{
    ApplyFormLanguageFile(window, LanguageFilePath(languageName), translateItems);
}

void ApplyFormLanguageFile(QWidget *window, const QString &filePath, bool translateItems)
{
    // A null window does nothing.
    if (!window)
        return;
    const IniFile file(filePath);
    // The window's object name is the section, so a window must be named before it is relabelled.
    const QString section = window->objectName();
    // readString is given the built-in text as its default, so a key the file lacks leaves that
    // text in place.
    Relabeller relabeller(
        section,
        [&](const QString &key, const QString &builtIn) { return file.readString(section, key, builtIn); },
        true, translateItems);
    relabeller.run(window);
}

QList<LanguageKey> FormLanguageKeys(QWidget *window, bool translateItems)
{
    QList<LanguageKey> keys;
    if (!window)
        return keys;
    const QString section = window->objectName();
    // This lookup records each key and returns the built-in text, and change is false, so the
    // window stays untouched. Keys come in visiting order.
    Relabeller lister(
        section,
        [&](const QString &key, const QString &builtIn) {
            keys.append(LanguageKey{section, key});
            return builtIn;
        },
        false, translateItems);
    lister.run(window);
    return keys;
}

QStringList MissingLanguageKeys(QWidget *window, bool translateItems, const QString &filePath)
{
    const IniFile file(filePath);
    QStringList missing;
    const QList<LanguageKey> keys = FormLanguageKeys(window, translateItems);
    for (const LanguageKey &k : keys) {
        // Each missing key is reported as "[section] key".
        if (!file.contains(k.section, k.key))
            missing << QStringLiteral("[%1] %2").arg(k.section, k.key);
    }
    return missing;
}
