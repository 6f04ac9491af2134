/*
 * Lets the user pick the port stored in ALL->PortName from the serial ports that the probe reports
 * as free. The constructor builds the widgets once. Each show the program requests runs FormShow,
 * which applies the language, widens the dialog to its title, refills the combo box from
 * ProbeSerialPorts and lists the ports refused for lack of permission. Changing the selection
 * updates the device label through showDevice. Only Ok writes the chosen name back to
 * ALL->PortName; Cancel leaves it as it was.
 */
#include "gui/radio/TfSetPort.h"

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/radio/PortNames.h"
#include "gui/widgets/FormBuilding.h"
#include "gui/widgets/FormLanguage.h"
#include "gui/widgets/Tag.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>

TfSetPort::TfSetPort(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fSetPort"));
    setWindowTitle(QStringLiteral("Communication Port"));

    lbName = new QLabel(QStringLiteral("Port:"), this);
    lbName->setObjectName(QStringLiteral("lbName"));
    cbCom = new QComboBox(this);
    cbCom->setObjectName(QStringLiteral("cbCom"));
    cbCom->setEditable(false);
    SetTag(cbCom, -2);
    lbName->setBuddy(cbCom);
    lbDevice = new QLabel(this);
    lbDevice->setObjectName(QStringLiteral("lbDevice"));
    SetStaticText(lbDevice);

    lbNoPermission = new QLabel(
        QStringLiteral("These ports exist, but you have no permission to open them. Add your user to the group "
                       "that owns them (usually dialout: sudo usermod -aG dialout $USER) and log in again."),
        this);
    lbNoPermission->setObjectName(QStringLiteral("lbNoPermission"));
    lbNoPermission->setWordWrap(true);
    lbNoPermissionPorts = new QLabel(this);
    lbNoPermissionPorts->setObjectName(QStringLiteral("lbNoPermissionPorts"));
    SetStaticText(lbNoPermissionPorts);
    // Both permission labels stay hidden until FormShow finds at least one port in the
    // NoPermission state.
    lbNoPermission->setVisible(false);
    lbNoPermissionPorts->setVisible(false);

    QHBoxLayout *buttons = makeOkCancelRow(this, btnOk, btnCancel);
    btnOk->setDefault(true);

    // Row 0 holds the name, the combo box and the device; rows 1 and 2 hold the permission texts
    // across all three columns; row 3 holds the buttons; row 4 holds the title spacer.
    auto *layout = new QGridLayout(this);
    layout->addWidget(lbName, 0, 0);
    layout->addWidget(cbCom, 0, 1);
    layout->addWidget(lbDevice, 0, 2);
    layout->addWidget(lbNoPermission, 1, 0, 1, 3);
    layout->addWidget(lbNoPermissionPorts, 2, 0, 1, 3);
    layout->addLayout(buttons, 3, 0, 1, 3);
    // Keeps the dialog as wide as its title, which the layout does not see.
    m_titleRoom = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addItem(m_titleRoom, 4, 0, 1, 3);
    // Column 2, the device label, takes any extra width, so the label and the combo box keep their
    // natural widths.
    layout->setColumnStretch(2, 1);
    // SetFixedSize makes the dialog take the layout's size hint, so it follows the texts FormShow
    // sets and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // A word-wrapped label in a fixed-size layout needs a set width to decide where its lines
    // break.
    lbNoPermission->setFixedWidth(320);

    // currentIndexChanged also fires when FormShow clears and refills the list, so the device
    // label follows every change of selection.
    connect(cbCom, &QComboBox::currentIndexChanged, this, &TfSetPort::showDevice);
    connect(btnOk, &QPushButton::clicked, this, &TfSetPort::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfSetPort::btnCancelClick);
}

void TfSetPort::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Only a show the program requests refills the list, so a restore does not reset the
    // selection.
    if (!event->spontaneous())
        FormShow();
}

void TfSetPort::FormShow()
{
    // With index 0 the texts set in the constructor stay.
    if (ALL->LanguageIndex > 0)
        ApplyFormLanguage(this, ALL->LanguageName, true);
    const QMargins margins = layout()->contentsMargins();
    // Sets the spacer's width to the title bar width minus the side margins. For example, a
    // 300-pixel title with 9-pixel margins gives 282, so the grid plus its margins is at least 300
    // wide.
    m_titleRoom->changeSize(TitleBarWidth(this) - margins.left() - margins.right(), 0, QSizePolicy::Minimum,
                            QSizePolicy::Fixed);
    // Without invalidating, the layout would keep the size hint it had cached before the spacer
    // changed.
    layout()->invalidate();
    // The list is rebuilt on every show, since ports may appear or vanish between showings.
    cbCom->clear();
    QStringList locked;
    // Free ports become choices and NoPermission ports are listed below; a port in any other state
    // is left out of both.
    for (const PortProbe &p : ProbeSerialPorts(Ports->all())) {
        if (p.state == PortState::Free) {
            // The name is the item text and the device is its user data, which showDevice reads
            // and the tooltip repeats.
            cbCom->addItem(p.name, p.device);
            cbCom->setItemData(cbCom->count() - 1, p.device, Qt::ToolTipRole);
        } else if (p.state == PortState::NoPermission) {
            locked << QStringLiteral("%1  %2").arg(p.name, p.device);
        }
    }
    // Selects the first port so that something is chosen even when the saved name is absent. With
    // no free port the index stays -1, and Ok would store an empty name.
    if (cbCom->count() > 0)
        cbCom->setCurrentIndex(0);
    // The saved port wins over the first one when it is among the free ports; the comparison uses
    // the displayed name, not the device.
    for (int i = 0; i < cbCom->count(); ++i)
        if (cbCom->itemText(i) == ALL->PortName) {
            cbCom->setCurrentIndex(i);
            break;
        }
    // Refreshes the device label for the final selection, whichever signals the refill emitted.
    showDevice();
    // Each locked port gets its own line, with its name and device separated by two spaces.
    lbNoPermissionPorts->setText(locked.join(QLatin1Char('\n')));
    lbNoPermission->setVisible(!locked.isEmpty());
    lbNoPermissionPorts->setVisible(!locked.isEmpty());
    // The texts set here decide the size: take it now, before the window appears, rather
    // than ask the window manager for another size once it is on the screen.
    layout()->activate();
}

void TfSetPort::showDevice()
{
    const QString device = cbCom->currentData().toString();
    // The device is shown only when it differs from the displayed name. When both read the same
    // path, the label is empty rather than repeating it.
    lbDevice->setText(device == cbCom->currentText() ? QString() : device);
}

void TfSetPort::btnOKClick()
{
    // The displayed name is stored, not the device path; the transfer dialogs map it back to a
    // device through PortNumberOf.
    ALL->PortName = cbCom->currentText();
    accept();
}

void TfSetPort::btnCancelClick()
{
    reject();
}
