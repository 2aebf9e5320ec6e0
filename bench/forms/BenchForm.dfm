object BenchForm: TBenchForm
  BorderStyle = bsSingle
  Caption = 'Pellory'
  ClientHeight = 97
  ClientWidth = 451
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 8
    Caption = 'Label1'
  end
  object Label2: TLabel
    Left = 8
    Top = 24
    Caption = '__'
  end
  object Button1: TButton
    Left = 368
    Top = 8
    Width = 75
    Height = 25
    Caption = '&Fix'
    TabOrder = 0
  end
  object Button2: TButton
    Left = 368
    Top = 48
    Width = 75
    Height = 25
    Caption = 'E&xit'
    TabOrder = 1
  end
  object Timer1: TTimer
    Enabled = False
    Left = 280
    Top = 8
  end
end
