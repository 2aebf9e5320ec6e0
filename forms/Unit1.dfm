object Form1: TForm1
  Left = 192
  Top = 114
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
  OldCreateOrder = False
  Position = poScreenCenter
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 32
    Height = 13
    Caption = 'Label1'
  end
  object Label2: TLabel
    Left = 8
    Top = 24
    Width = 12
    Height = 13
    Caption = '__'
    Color = clBtnFace
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentColor = False
    ParentFont = False
  end
  object Button1: TButton
    Left = 368
    Top = 8
    Width = 75
    Height = 25
    Caption = '&Fix'
    TabOrder = 0
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 368
    Top = 48
    Width = 75
    Height = 25
    Caption = 'E&xit'
    TabOrder = 1
    OnClick = Button2Click
  end
  object datapath: TAdsConnection
    ConnectPath = '@CORVELLE_DATAPATH_CONNECT_PATH@'
    IsConnected = False
    AdsServerTypes = [stADS_REMOTE, stADS_LOCAL]
    LoginPrompt = True
    MiddleTierConnection = False
    StoredProcedureConnection = False
    ReadOnly = False
    Left = 168
    Top = 16
  end
  object updtPrimary: TAdsQuery
    DatabaseName = 'datapath'
    StoreActive = True
    SQL.Strings = (
      'Update MWCLA'
      'Set "Initial Billing Date 1" = "Primary Billing Date"'
      'Where'
      ' "Initial Billing Date 1" is null'
      ' and '
      ' "Primary Billing Date" is not null')
    ReadAllColumns = False
    Left = 208
    Top = 16
    ParamData = <>
    Version = '6.2 (ACE 6.20)'
  end
  object updtSecondary: TAdsQuery
    DatabaseName = 'datapath'
    StoreActive = True
    SQL.Strings = (
      'Update MWCLA'
      'Set "Initial Billing Date 2" = "Secondary Billing Date"'
      'Where'
      ' "Initial Billing Date 2" is null'
      ' and '
      ' "Secondary Billing Date" is not null')
    ReadAllColumns = False
    Left = 240
    Top = 16
    ParamData = <>
    Version = '6.2 (ACE 6.20)'
  end
  object DataSource1: TDataSource
    DataSet = updtPrimary
    Left = 272
    Top = 16
  end
  object updtTertiary: TAdsQuery
    DatabaseName = 'datapath'
    StoreActive = True
    SQL.Strings = (
      'Update MWCLA'
      'Set "Initial Billing Date 3" = "Tertiary Billing Date"'
      'Where'
      ' "Initial Billing Date 3" is null'
      ' and '
      ' "Tertiary Billing Date" is not null')
    ReadAllColumns = False
    Left = 304
    Top = 16
    ParamData = <>
    Version = '6.2 (ACE 6.20)'
  end
  object Timer1: TTimer
    Enabled = False
    OnTimer = Timer1Timer
    Left = 336
    Top = 16
  end
end
