object TestDialog: TTestDialog
  BorderStyle = bsSingle
  Caption = 'Choose'
  ClientHeight = 230
  ClientWidth = 410
  Color = clBtnFace
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Position = poScreenCenter
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Button2: TButton
    Left = 232
    Top = 200
    Width = 75
    Height = 25
    Caption = '&Cancel'
    TabOrder = 2
    OnClick = Button2Click
  end
  object Button1: TButton
    Left = 312
    Top = 200
    Width = 75
    Height = 25
    Caption = '&Ok'
    ModalResult = 1
    TabOrder = 1
  end
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 410
    Height = 185
    Align = alTop
    BevelInner = bvLowered
    Caption = 'Panel1'
    TabOrder = 0
    object Inner: TPanel
      Left = 2
      Top = 2
      Width = 406
      Height = 181
      Align = alClient
      TabOrder = 0
      object Inside: TButton
        Left = 8
        Top = 8
        Width = 75
        Height = 25
        Caption = '&Inside'
        TabOrder = 0
      end
    end
  end
end
