// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report/outputoptions.h"

#include "core/apperror.h"
#include "ui/report/reportsystem.h"
#include "ui/widgets/filedialog.h"
#include "ui/widgets/messagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

OutputOptionsDialog::OutputOptionsDialog(QWidget *parent)
    : QDialog(parent)
    , m_printer(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("OutputOptions"));
    setWindowTitle(ReportSystem::OutputOptionsTitle);

    auto *copies = new QGroupBox(tr("部数"), this);
    m_copies = new QSpinBox(copies);
    m_copies->setObjectName(QStringLiteral("spnCopies"));
    m_copies->setRange(1, 999);
    m_collate = new QCheckBox(tr("部単位で印刷"), copies);
    m_collate->setObjectName(QStringLiteral("ckbCollate"));
    m_duplex = new QComboBox(copies);
    m_duplex->setObjectName(QStringLiteral("cmbDuplex"));
    m_duplex->addItem(tr("なし"), int(QPrinter::DuplexNone));
    m_duplex->addItem(tr("長辺とじ"), int(QPrinter::DuplexLongSide));
    m_duplex->addItem(tr("短辺とじ"), int(QPrinter::DuplexShortSide));
    auto *copiesLayout = new QFormLayout(copies);
    copiesLayout->addRow(tr("印刷部数"), m_copies);
    copiesLayout->addRow(QString(), m_collate);
    copiesLayout->addRow(tr("両面印刷"), m_duplex);

    auto *destination = new QGroupBox(tr("出力先"), this);
    m_toPrinter = new QRadioButton(tr("プリンター"), destination);
    m_toPrinter->setObjectName(QStringLiteral("rbtPrinter"));
    m_printers = new QComboBox(destination);
    m_printers->setObjectName(QStringLiteral("cmbPrinter"));
    m_printers->setAccessibleName(tr("印刷するプリンター"));
    m_printers->addItems(QPrinterInfo::availablePrinterNames());
    m_printers->setCurrentText(QPrinterInfo::defaultPrinterName());
    m_setup = new QPushButton(tr("プリンターの設定..."), destination);
    m_setup->setObjectName(QStringLiteral("btnPrinterSetup"));
    m_toFile = new QRadioButton(tr("ファイル (PDF)"), destination);
    m_toFile->setObjectName(QStringLiteral("rbtFile"));
    m_fileName = new QLineEdit(destination);
    m_fileName->setObjectName(QStringLiteral("edtFileName"));
    m_fileName->setAccessibleName(tr("PDFファイルの名前"));
    m_browse = new QPushButton(tr("参照..."), destination);
    m_browse->setObjectName(QStringLiteral("btnBrowse"));
    m_browse->setAccessibleName(tr("PDFファイルを参照"));
    auto *destinationLayout = new QGridLayout(destination);
    destinationLayout->addWidget(m_toPrinter, 0, 0);
    destinationLayout->addWidget(m_printers, 0, 1);
    destinationLayout->addWidget(m_setup, 0, 2);
    destinationLayout->addWidget(m_toFile, 1, 0);
    destinationLayout->addWidget(m_fileName, 1, 1);
    destinationLayout->addWidget(m_browse, 1, 2);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(copies);
    layout->addWidget(destination);
    layout->addWidget(m_buttons);

    // Without a printer the file is the only destination.
    const bool hasPrinter = m_printers->count() > 0;
    m_toPrinter->setEnabled(hasPrinter);
    (hasPrinter ? m_toPrinter : m_toFile)->setChecked(true);

    connect(m_toPrinter, &QRadioButton::toggled, this, &OutputOptionsDialog::updateState);
    connect(m_fileName, &QLineEdit::textChanged, this, &OutputOptionsDialog::updateState);
    connect(m_browse, &QPushButton::clicked, this, &OutputOptionsDialog::browse);
    connect(m_setup, &QPushButton::clicked, this, &OutputOptionsDialog::printerSetup);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &OutputOptionsDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &OutputOptionsDialog::reject);
    updateState();
}

OutputOptionsDialog::~OutputOptionsDialog() = default;

void OutputOptionsDialog::updateState()
{
    const bool toPrinter = m_toPrinter->isChecked();
    m_printers->setEnabled(toPrinter);
    m_setup->setEnabled(toPrinter);
    m_fileName->setEnabled(!toPrinter);
    m_browse->setEnabled(!toPrinter);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(toPrinter || !m_fileName->text().trimmed().isEmpty());
}

void OutputOptionsDialog::browse()
{
    QString fileName;
    try {
        fileName = FileDialog::saveFileName(this, FileDialog::Kind::Reports, tr("PDFファイル(*.pdf)"),
            QStringLiteral("pdf"), {}, FileDialog::Replace::Ask);
    } catch (const AppError &error) {
        showError(this, error.message());
        return;
    }
    if (fileName.isEmpty())
        return;
    m_fileName->setText(fileName);
    m_replaceAgreed = fileName;
}

// The system's printer dialog for the chosen printer and its properties; what
// it settles shows here again.
void OutputOptionsDialog::printerSetup()
{
    m_printer.setOutputFormat(QPrinter::NativeFormat);
    m_printer.setPrinterName(m_printers->currentText());
    m_printer.setCopyCount(m_copies->value());
    m_printer.setCollateCopies(m_collate->isChecked());
    m_printer.setDuplex(QPrinter::DuplexMode(m_duplex->currentData().toInt()));
    QPrintDialog dialog(&m_printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_printers->setCurrentText(m_printer.printerName());
    m_copies->setValue(m_printer.copyCount());
    m_collate->setChecked(m_printer.collateCopies());
    m_duplex->setCurrentIndex(m_duplex->findData(int(m_printer.duplex())));
}

void OutputOptionsDialog::accept()
{
    // The destination first: choosing it sets up a new print engine.
    if (m_toPrinter->isChecked()) {
        m_printer.setOutputFormat(QPrinter::NativeFormat);
        m_printer.setPrinterName(m_printers->currentText());
    } else {
        // A name typed in is checked as one chosen in the dialog.
        const QString fileName = m_fileName->text().trimmed();
        try {
            FileDialog::checkSaveTarget(fileName);
        } catch (const AppError &error) {
            showError(this, error.message());
            return;
        }
        if (fileName != m_replaceAgreed && !FileDialog::mayReplace(this, fileName))
            return;
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(fileName);
    }
    m_printer.setDocName(ReportSystem::JobTitle);
    // Places on the pages are measured from the paper's corner.
    m_printer.setFullPage(true);
    m_printer.setCopyCount(m_copies->value());
    m_printer.setCollateCopies(m_collate->isChecked());
    m_printer.setDuplex(QPrinter::DuplexMode(m_duplex->currentData().toInt()));
    QDialog::accept();
}
