import Vusk

MainComboMeter { implicitWidth: 420; implicitHeight: 128 }
