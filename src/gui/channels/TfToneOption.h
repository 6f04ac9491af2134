#pragma once

#include "gui/widgets/ToneTable.h"

#include <QDialog>
#include <QString>

class QGroupBox;
class QListWidget;
class QRadioButton;

// The tone picker: CTCSS tones and DCS codes (normal or inverted) in three tables, one shown
// at a time. A double click on a tone closes it with that tone in PickedTone; closing it any
// other way leaves PickedTone empty.
class TfToneOption : public QDialog
{
    Q_OBJECT
public:
    explicit TfToneOption(QWidget *parent = nullptr);

    QString PickedTone;

    ToneTable *gvCtcss = nullptr;
    ToneTable *gvDcsN = nullptr;
    ToneTable *gvDcsI = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QGroupBox *gbList = nullptr;
    QRadioButton *rCTCSS = nullptr;
    QRadioButton *rDCSN = nullptr;
    QRadioButton *rDCSI = nullptr;
    QListWidget *lbSel = nullptr;
    QListWidget *lbValue = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void rCTCSSClick(QObject *sender);
    void gvCtcssDblClick();
    void gvDcsNDblClick();
    void gvDcsIDblClick();
    void pick(ToneTable *table);
    void fillCtcss();
    void fillDcs();
    void fitTables();

    bool m_shown = false;
};

// Opens the picker modally over `parent` and returns the tone picked, empty for none.
QString PickTone(QWidget *parent);
