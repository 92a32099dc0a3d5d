// SD-card recording page of the camera settings: the week schedule grid over a hidden table of
// weekdays by hours, and a block of recording settings with Save. Bound to no camera.
#pragma once

#include <QString>
#include <QWidget>

#include "brq_msg_get_sdcard_rec_param_resp.h"

class QFormSDCardScheduleTimeWidget;

namespace Ui {
class QFormSDRecord;
}

class QFormSDRecord : public QWidget {
    Q_OBJECT

public:
    explicit QFormSDRecord(QWidget* parent = nullptr);
    ~QFormSDRecord() override;

    void InitData();
    void InitUI();
    void InitTheTableWidget();
    void InitTheSDCardScheduleWidget();
    void ConnectAllSlots() {}
    void refreshTheUI() {}
    void ClearAllResource();

    Ui::QFormSDRecord* form() const { return ui; }
    QFormSDCardScheduleTimeWidget* scheduleWidget() const { return m_pSDCardScheduleTimeWidget; }

signals:
    void signal_buttonClicked(int index);

public slots:
    void slot_tableWidgetCellButtonClicked(int index, int nCellRow, int nCellCol);
    void slot_GetSDCardInfo(QString sDID, const BRQ_MSG_GET_SDCARD_REC_PARAM_RESP* pResp);
    void slot_SetSDCardInfoFinished(QString sDID, int nResult);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static const int kSettingsLabelWidth = 150;
    void FitSettingsLabels();

    Ui::QFormSDRecord* ui = nullptr;
    QFormSDCardScheduleTimeWidget* m_pSDCardScheduleTimeWidget = nullptr;
};
