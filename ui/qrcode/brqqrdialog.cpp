/*
 * Builds a titled window around one QR widget, which is its child, and gives both the same text.
 */
#include "brqqrdialog.h"

#include "brqqrwidget.h"

#include <QHBoxLayout>

BRQQRDialog::BRQQRDialog(QWidget* parent, QString text) : QDialog(parent) {
    m_pQRWidget = new BRQQRWidget(this);
    auto* layout = new QHBoxLayout;
    layout->addWidget(m_pQRWidget);
    setLayout(layout);
    setWindowTitle(tr("Make QR for %1").arg(text));
    m_pQRWidget->setQRData(text);
}
