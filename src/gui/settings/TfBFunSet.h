/*
 * Declares the function settings dialog, whose controls are public pointers built in its
 * constructor, and the command that opens it. On the first show only, FormShow translates the
 * lists and then loads the stored values into them.
 */
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

// The function settings dialog: copies TFun into its controls when shown and back on OK only.
class TfBFunSet : public QDialog
{
    Q_OBJECT
public:
    explicit TfBFunSet(QWidget *parent = nullptr);

    void InitControls();
    void LoadFromFun();
    // The spin box shows the level plus one, so a value of 3 stores 2; only a value at or above
    // the lowest level is stored, and other controls still showing a kept stored value leave the
    // field as it is.
    void SaveToFun();

    QLabel *Label1;
    QComboBox *cbSQvelch;
    QLabel *Label2;
    QComboBox *cbMonikey;
    QLabel *Label3;
    QComboBox *cbTxTimeout;
    QLabel *Label5;
    QComboBox *cxScan;
    QLabel *Label4;
    QComboBox *cxWaveof;
    QLabel *Label10;
    QComboBox *cbVoice;
    QLabel *Label6;
    QComboBox *cxAlt;
    QLabel *Label7;
    QComboBox *cxFM;
    QCheckBox *cbBattSave;
    QCheckBox *cbBeepTone;
    QCheckBox *cbVolhigh;
    QCheckBox *cbVolLow;
    QGroupBox *GroupBox2;
    QCheckBox *chVoxFun;
    QWidget *Panel1;
    QLabel *Label8;
    QSpinBox *seVoxLevel;
    QCheckBox *chVoxInhibit;
    QPushButton *btnOk;
    QPushButton *btnCancel;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void chVoxFunClick();
    void btnOkClick();
    void btnCancelClick();

    bool m_shown = false;
};

// The main window's Function Setting command.
void OpenFunctionSettings(QWidget *parent);
