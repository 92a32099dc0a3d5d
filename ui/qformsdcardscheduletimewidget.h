// Week schedule grid of the SD-card recording page: seven day strings of '0'/'1' half hours,
// built into the current schedule model and painted as a grid with green scheduled cells.
#pragma once

#include "modelinfo.h"

#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstddef>
#include <memory>

namespace Ui {
class QFormSDCardScheduleTimeWidget;
}

class QFormSDCardScheduleTimeWidget : public QWidget {
    Q_OBJECT

public:
    static const int kModelCount = 256;
    static const int kDayCount = 7;

    explicit QFormSDCardScheduleTimeWidget(QWidget* parent = nullptr);
    ~QFormSDCardScheduleTimeWidget() override;

    void InitData();
    void InitUI();
    void ConnectAllSlots() {}
    void ClearAllResource() {}
    void refreshTheUI() {}
    // Rebuilds the current model from the day strings and has the grid repainted.
    void UpdateTheTimeUI();

    // Takes seven day strings, Sunday first, and shows them. Returns 0, or -1 (nothing changes)
    // for any other number of strings.
    int SetTheWeekDayTimes(const QStringList& days);
    QStringList weekDayTimes() const;

    const ModelInfo& currentModel() const { return m_arrModelInfo[static_cast<size_t>(m_nCurModelIndex)]; }
    QRect drawRect() const { return m_rectDraw; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Ui::QFormSDCardScheduleTimeWidget* ui = nullptr;
    QRect m_rectDraw;
    int m_nCurModelIndex = 0;
    // 256 models of 408 bytes: on the heap, not inside the widget.
    std::unique_ptr<ModelInfo[]> m_arrModelInfo;
    QString m_strWeekDayTimes[kDayCount];
    QPainter m_painter;
};
