#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

// The model information dialog: the user chooses a model of the catalogue and one of its bands.
// It changes nothing itself; the caller reads Confirmed and the two lists after it closed.
class TfModel : public QDialog
{
    Q_OBJECT
public:
    explicit TfModel(QWidget *parent = nullptr);

    bool Confirmed = false;

    QLabel *Label1;
    QComboBox *cbCopmut;
    QLabel *Label2;
    QComboBox *cbPd;
    QPushButton *btnOk;
    QPushButton *btnCancel;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void cbCopmutChange();
    void btnOkClick();
    void btnCancelClick();

    bool m_shown = false;
};

// Puts the chosen model and band into effect. When the data was modified it asks "ClearData"
// and then `offerSave` (the main window's offer to save), so that a save writes the codeplug as
// it is, under the model it belongs to. Only then do the model and band become current, the
// function settings and message return to their defaults and `resetCodeplug` (the main window's
// New without its save prompt) empties the channel table. Returns false, with nothing changed,
// when the user answered No or closed a question, when `offerSave` returns false (a failed or
// cancelled save), or when the catalogue does not know the model.
bool ApplyModelChoice(const QString &modelName, const QString &bandText, const std::function<bool()> &offerSave,
                      const std::function<void()> &resetCodeplug);

// The main window's change of model: shows the model dialog over `parent` and, when the user
// confirmed it, applies the choice. Returns true when the model and band were changed.
bool RunModelChange(QWidget *parent, const std::function<bool()> &offerSave,
                    const std::function<void()> &resetCodeplug);
