/*
 * Previews and applies an import of channels from a CSV file. choices gathers the placement, the
 * first channel, the band and the clear option. replan runs PlanImport over the file, the
 * document's channels and the table texts, then shows the planned rows and the summary. Every
 * choice control is connected to replan, so the preview follows each change. OK hands the last
 * plan to ApplyImport, and it is disabled while the plan imports nothing.
 */
#include "gui/channels/TfImportChannels.h"

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "core/values/TMacType.h"
#include "gui/channels/ImportRowsModel.h"
#include "gui/channels/ImportRowsTable.h"
#include "gui/widgets/ChannelSpinBox.h"
#include "gui/widgets/FormBuilding.h"
#include "gui/widgets/FormLanguage.h"
#include "gui/widgets/Tag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfImportChannels::TfImportChannels(const CsvFile &file, const QString &path, QWidget *parent)
    : QDialog(parent),
      m_file(file)
{
    setObjectName(QStringLiteral("fImportChannels"));
    setWindowTitle(QStringLiteral("Import Channels"));

    lFile = makeLabel(this, "lFile", QDir::toNativeSeparators(path));
    SetStaticText(lFile);
    gbPlace = named(new QGroupBox(QStringLiteral("Placement"), this), "gbPlace");
    rNumbered = named(new QRadioButton(QStringLiteral("As &numbered in the file"), gbPlace), "rNumbered");
    rOrder = named(new QRadioButton(QStringLiteral("In file order &from channel"), gbPlace), "rOrder");
    rNumbered->setChecked(true);
    seFirst = named(new ChannelSpinBox(gbPlace), "seFirst");
    // qMax keeps the range valid when the model has no channels.
    seFirst->setRange(1, qMax(1, Document->modelBand().ChannelCount));
    seFirst->setValue(1);
    seFirst->setEnabled(false);
    auto *lBand = makeLabel(this, "lBand", QStringLiteral("&Band"));
    cbBand = named(new QComboBox(this), "cbBand");
    SetTag(cbBand, -2);
    if (Document->modelBand().CurrentModel)
        cbBand->addItems(Document->modelBand().CurrentModel->Bands);
    // A band text that is not among the model's bands is added, so the current band can still be
    // shown and chosen.
    if (cbBand->findText(Document->modelBand().BandText) < 0)
        cbBand->addItem(Document->modelBand().BandText);
    cbBand->setCurrentText(Document->modelBand().BandText);
    lBand->setBuddy(cbBand);
    lBandNote = makeLabel(this, "lBandNote", QString());
    SetStaticText(lBandNote);
    lBandNote->setWordWrap(true);
    lBandNote->hide();
    chClear = named(new QCheckBox(QStringLiteral("C&lear the other channels"), this), "chClear");
    lSummary = makeLabel(this, "lSummary", QString());
    SetStaticText(lSummary);
    lSummary->setWordWrap(true);
    m_model = new ImportRowsModel(this);
    gvRows = named(new ImportRowsTable(m_model, this), "gvRows");
    QHBoxLayout *buttons = makeOkCancelRow(this, btnOk, btnCancel);
    // Enter commits the first channel and shows what it makes; only the button imports.
    btnOk->setAutoDefault(false);
    btnCancel->setAutoDefault(false);

    auto *place = new QGridLayout(gbPlace);
    place->addWidget(rNumbered, 0, 0, 1, 2);
    place->addWidget(rOrder, 1, 0);
    place->addWidget(seFirst, 1, 1);
    place->setColumnStretch(2, 1);
    auto *band = new QHBoxLayout;
    band->addWidget(lBand);
    band->addWidget(cbBand);
    band->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lFile);
    layout->addWidget(gbPlace);
    layout->addLayout(band);
    layout->addWidget(lBandNote);
    layout->addWidget(chClear);
    layout->addWidget(lSummary);
    layout->addWidget(gvRows, 1);
    layout->addLayout(buttons);
    resize(900, 560);

    // The first plan uses the document's band.
    replan();
    // The band that suits the list is offered when most channels would lie outside the band.
    if (m_plan.offerBand) {
        lBandNote->setText(Language->ImportBandOffer.arg(m_plan.bandText, m_plan.suggestedBand));
        lBandNote->show();
        // The signals are connected only below, so this change of band fires nothing; replan is
        // called by hand.
        cbBand->setCurrentText(m_plan.suggestedBand);
        replan();
    }

    // Only rOrder is watched; the two radio buttons are exclusive, so its toggle covers both.
    connect(rOrder, &QRadioButton::toggled, this, [this](bool on) {
        seFirst->setEnabled(on);
        replan();
    });
    connect(seFirst, &QSpinBox::valueChanged, this, &TfImportChannels::replan);
    connect(cbBand, &QComboBox::currentTextChanged, this, &TfImportChannels::replan);
    connect(chClear, &QCheckBox::toggled, this, &TfImportChannels::replan);
    connect(btnOk, &QPushButton::clicked, this, &TfImportChannels::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfImportChannels::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfImportChannels::FormShow()
{
    if (ALL->LanguageIndex > 0)
        ApplyFormLanguage(this, ALL->LanguageName, true);
}

ImportChoices TfImportChannels::choices() const
{
    ImportChoices c;
    c.placement = rOrder->isChecked() ? ImportPlacement::InOrder : ImportPlacement::Numbered;
    c.first = seFirst->value();
    c.bandText = cbBand->currentText();
    c.clearOthers = chClear->isChecked();
    return c;
}

void TfImportChannels::replan()
{
    m_plan = PlanImport(m_file, choices(), Document->channels(), Channels->texts(), Document->modelBand(), *Language);
    m_model->setRows(m_plan.rows);
    gvRows->resizeColumnsToContents();
    lSummary->setText(m_plan.summary);
    // OK stays disabled while no channel would be imported.
    btnOk->setEnabled(m_plan.imported > 0);
}

void TfImportChannels::btnOkClick()
{
    // An empty plan is neither applied nor accepted.
    if (m_plan.imported == 0)
        return;
    // Applies the plan that was last previewed, so the import matches what the rows and summary
    // showed.
    ApplyImport(*Document, m_plan);
    accept();
}
