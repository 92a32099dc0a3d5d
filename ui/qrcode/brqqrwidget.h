// Paints a text as a QR code (libqrencode, 8-bit mode, level L): black modules on white from the
// top-left corner, the module size taken from the shorter side. A text that cannot be encoded
// paints the whole widget red. GUI thread only.
#pragma once

#include <QString>
#include <QWidget>

class BRQQRWidget : public QWidget {
    Q_OBJECT
public:
    explicit BRQQRWidget(QWidget* parent = nullptr);

    void setQRData(QString text);
    QString qrData() const { return m_strQRData; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strQRData;
};
