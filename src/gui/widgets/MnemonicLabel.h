#pragma once

#include <QLabel>

// A label that names a control and underlines its shortcut letter. The underline splits the
// drawn text at that letter, so letters on either side of it are not pulled together as the
// font's kerning pulls them when the text is measured whole ("To" is drawn wider than its
// measured width). Its size covers the text as it is drawn.
class MnemonicLabel : public QLabel
{
    Q_OBJECT
public:
    MnemonicLabel(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // What drawing the text in pieces at its shortcut letter adds to its measured width.
    int splitExtra() const;
};
