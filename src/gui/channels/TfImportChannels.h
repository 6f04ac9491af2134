#pragma once

#include "core/interchange/ChannelCsv.h"
#include "core/interchange/ChannelImport.h"

#include <QDialog>

class ChannelSpinBox;
class ImportRowsModel;
class ImportRowsTable;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The preview of a channel import: the file's rows and what becomes of each, with the placement,
// the band and whether the other channels are cleared above them. Every choice shows its result
// at once; OK imports as one step of the edit history, Cancel changes nothing.
class TfImportChannels : public QDialog
{
    Q_OBJECT
public:
    // `file` has been read from `path` (file.ok).
    TfImportChannels(const CsvFile &file, const QString &path, QWidget *parent = nullptr);

    // The import as the choices stand.
    const ImportPlan &plan() const { return m_plan; }
    ImportRowsModel *rowsModel() const { return m_model; }

    QLabel *lFile;
    QGroupBox *gbPlace;
    QRadioButton *rNumbered;
    QRadioButton *rOrder;
    ChannelSpinBox *seFirst;
    QComboBox *cbBand;
    QLabel *lBandNote;
    QCheckBox *chClear;
    QLabel *lSummary;
    ImportRowsTable *gvRows;
    QPushButton *btnOk;
    QPushButton *btnCancel;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void btnOkClick();
    // Plans the import anew from the choices and shows it.
    void replan();
    ImportChoices choices() const;

    CsvFile m_file;
    ImportPlan m_plan;
    ImportRowsModel *m_model;
    bool m_shown = false;
};
