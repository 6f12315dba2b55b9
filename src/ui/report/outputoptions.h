// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPrinter>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "Output Options": asked before the previewed pages are printed. Every
// choice is open: copies, collation, duplex, and the destination, a printer
// (with its own setup) or a PDF file.
class OutputOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OutputOptionsDialog(QWidget *parent = nullptr);
    ~OutputOptionsDialog() override;

    // The print job as chosen, titled "Rave Report"; valid after accept().
    QPrinter &printer() { return m_printer; }

    void accept() override;

private:
    void browse();
    void printerSetup();
    void updateState();

    QPrinter m_printer;
    QSpinBox *m_copies;
    QCheckBox *m_collate;
    QComboBox *m_duplex;
    QRadioButton *m_toPrinter;
    QComboBox *m_printers;
    QPushButton *m_setup;
    QRadioButton *m_toFile;
    QLineEdit *m_fileName;
    QPushButton *m_browse;
    QDialogButtonBox *m_buttons;
    // The file the user agreed to replace in the save dialog, not asked again.
    QString m_replaceAgreed;
};
