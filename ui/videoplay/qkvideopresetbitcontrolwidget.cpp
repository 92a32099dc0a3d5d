/*
 * Fills a combo box's drop-down with sixteen preset rows and announces which preset is chosen or
 * run. A row's run button and a change of the combo box's current row both end in RunThePreset,
 * which sends the signal and puts the preset's name on the caption; choosing a preset only sends
 * its signal. Indexes count from 0, names and log lines from 1. InitData has to come before
 * InitUI, because the rows are made from the names it fills in.
 */
#include "qkvideopresetbitcontrolwidget.h"

#include "ui_qkvideopresetbitcontrolwidget.h"

#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QListWidget>

#include "brqlogcategories.h"
#include "qkcomboxcaption.h"
#include "qkpresetbitcomboxitem.h"

QKVideoPresetBitControlWidget::QKVideoPresetBitControlWidget(QWidget* parent)
    : QWidget(parent), ui(new Ui::QKVideoPresetBitControlWidget), m_pListWidget(nullptr), m_pLabelCaption(nullptr) {
    try {
        ui->setupUi(this);
        InitData();
        InitUI();
    } catch (const QString& e) {
        qCDebug(lcUi) << "Exception: " << e;
    }
}

QKVideoPresetBitControlWidget::~QKVideoPresetBitControlWidget() {
    // The combo box reports its emptied model while the base class deletes it; by then this
    // object is gone, so nothing of it may answer.
    disconnect(ui->comboBox_PresetBit, nullptr, this, nullptr);
    // Drops the pointers only: the row widgets belong to the list widget, which deletes them.
    m_listItems.clear();
    m_listNames.clear();
    m_pLabelCaption = nullptr;
    // Frees the form's struct of pointers, not the widgets, which live on until the base class
    // deletes them. The disconnect above reaches the combo box through ui and so has to come
    // first.
    delete ui;
}

void QKVideoPresetBitControlWidget::FillTheNames() {
    // This runs again on each language change; without the clear the list would grow from 16 names
    // to 32. A name's position is its preset index, so Preset1 stands at 0.
    m_listNames.clear();
    m_listNames << tr("Preset1") << tr("Preset2") << tr("Preset3") << tr("Preset4") << tr("Preset5") << tr("Preset6")
                << tr("Preset7") << tr("Preset8") << tr("Preset9") << tr("Preset10") << tr("Preset11") << tr("Preset12")
                << tr("Preset13") << tr("Preset14") << tr("Preset15") << tr("Preset16");
}

void QKVideoPresetBitControlWidget::InitData() {
    m_pListWidget = nullptr;
    m_pLabelCaption = nullptr;
    FillTheNames();
}

void QKVideoPresetBitControlWidget::InitUI() {
    if (m_pListWidget != nullptr) return;

    m_pListWidget = new QListWidget(nullptr);
    // Made without a parent, the list starts 640 pixels wide; the rows must follow the
    // drop-down's real width, or their right-hand parts lie outside it.
    m_pListWidget->setResizeMode(QListView::Adjust);
    // The view keeps the model it already shows: the model first, then the view.
    ui->comboBox_PresetBit->setModel(m_pListWidget->model());
    // The combo box takes over the list, which was made without a parent, and deletes it later.
    ui->comboBox_PresetBit->setView(m_pListWidget);
    ui->comboBox_PresetBit->setEditable(false);
    ui->comboBox_PresetBit->setStyleSheet(
        "QComboBox QAbstractItemView::item { min-height: 22px; min-width: 200px; max-width: 200px; }");

    m_listItems.clear();
    // Connected while the list is still empty. Qt can select the first row put into an empty combo
    // box, so this slot may run inside the loop below; the names and the caption it uses have to
    // exist before that loop.
    connect(ui->comboBox_PresetBit, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QKVideoPresetBitControlWidget::slot_comboxCurrentIndexChanged);

    m_pLabelCaption = new QLabel(ui->widget_combox_bg);
    m_pLabelCaption->setObjectName("LabelSelectPresetBitComboxText");
    m_pLabelCaption->setTextFormat(Qt::PlainText);
    m_pLabelCaption->setText(tr("PresetBit"));
    m_pLabelCaption->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QKComboxCaption::Attach(m_pLabelCaption, ui->comboBox_PresetBit);

    // Row i carries index i and name i, and stands at position i of both the combo box and
    // m_listItems. That is why the row's index and the combo box's index can both go to
    // RunThePreset unchanged.
    for (int i = 0; i < m_listNames.size(); ++i) {
        auto* item = new QKPresetBitComboxItem(i, nullptr);
        m_listItems.append(item);
        item->SetTheText(m_listNames.at(i));
        item->SetTitleHide(false);
        connect(item, &QKPresetBitComboxItem::signal_presetBitClicked, this,
                &QKVideoPresetBitControlWidget::slot_btnPresetClicked);
        connect(item, &QKPresetBitComboxItem::signal_runPresetBitClicked, this,
                &QKVideoPresetBitControlWidget::slot_ItemBtnRunPresetBitClicked);
        auto* listItem = new QListWidgetItem(m_pListWidget, 0);
        m_pListWidget->setItemWidget(listItem, item);
    }
}

void QKVideoPresetBitControlWidget::slot_btnPresetClicked() {
    // The signal brings no index, so the row is found through sender(). That is null when the slot
    // is called as a plain method, and the call then does nothing.
    auto* item = qobject_cast<QKPresetBitComboxItem*>(sender());
    if (item == nullptr) return;
    const int index = item->GetIndex();
    emit signal_ChoosedThePresetBit(index);
    qCDebug(lcUi) << "QKVideoPresetBitControlWidget::slot_btnPresetClicked() 选择了预置位：" << index + 1;
}

void QKVideoPresetBitControlWidget::RunThePreset(int nIndex, const char* sLogPrefix) {
    qCDebug(lcUi) << sLogPrefix << nIndex + 1;
    emit signal_RunningThePresetBit(nIndex);
    // The range check guards the caption only; the signal has gone out by now for whatever index
    // came in. Index 2 is logged as 3, announced as 2 and shown as Preset3. A combo box with no
    // current row reports -1, which leaves the caption alone.
    if (nIndex >= 0 && nIndex < m_listNames.size()) {
        m_nCaptionIndex = nIndex;
        SetTheCurrentComboxText(m_listNames.at(nIndex));
    }
}

void QKVideoPresetBitControlWidget::slot_ItemBtnRunPresetBitClicked(int nIndex) {
    // Works on repeated clicks for the same preset, whereas currentIndexChanged stays silent when
    // the current row is picked again. The combo box's current row does not move here.
    RunThePreset(nIndex, "QKVideoPresetBitControlWidget::slot_ItemBtnRunPresetBitClicked() 调用预置位：");
}

void QKVideoPresetBitControlWidget::slot_comboxCurrentIndexChanged(int nIndex) {
    RunThePreset(nIndex, "QKVideoPresetBitControlWidget::slot_comboxCurrentIndexChanged() 调用预置位：");
}

void QKVideoPresetBitControlWidget::SetTheCurrentComboxText(const QString& sText) {
    if (m_pLabelCaption != nullptr) m_pLabelCaption->setText(sText);
}

void QKVideoPresetBitControlWidget::refreshTheUI() {
    FillTheNames();
    if (m_pListWidget == nullptr) return;
    // Both bounds are needed because names and rows are separate lists, and the names are refilled
    // even when no rows were built.
    for (int i = 0; i < m_listNames.size() && i < m_listItems.size(); ++i)
        m_listItems.at(i)->SetTheText(m_listNames.at(i));
    // The label holds only translated text, from which the preset cannot be told; the index kept
    // by RunThePreset finds its name in the new language.
    if (m_nCaptionIndex >= 0 && m_nCaptionIndex < m_listNames.size())
        SetTheCurrentComboxText(m_listNames.at(m_nCaptionIndex));
}

void QKVideoPresetBitControlWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        refreshTheUI();
    }
}
